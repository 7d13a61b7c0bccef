/*
 * Checks the way from launch to title and some things that must hold around it: damaged files,
 * card faces, the fit of the layout area, an idle scene and the frame counter. Most tests launch
 * the app through the fixture and then read its static state. The test of the card faces fills the
 * asset list itself and launches nothing.
 */
#include "cards/Deck.h"
#include "engine/Scene.h"
#include "framework/Kelvo_Asset.h"
#include "framework/Kelvo_LayoutController.h"
#include "framework/Kelvo_SystemLayout.h"
#include "platform/Device.h"
#include "store/UserData.h"
#include "support/AppTest.h"
#include "ui/AssetList.h"
#include "ui/Screens.h"

namespace {

using StartUpTest = AppTest;

TEST_F(StartUpTest, FrameworkComesFirstThenThePlayersDataThenTheTitle) {
    BeginLaunch();
    EXPECT_TRUE(Kelvo_Asset::IsAdded(Screens::title));
    EXPECT_FALSE(Kelvo_SystemLayout::IsFading());
    EXPECT_EQ(UserData::GetBootCount(), 0);

    // The first frame both counts the start and begins the fade, while no layout has been placed
    // yet.
    RunFrames(1);
    EXPECT_EQ(UserData::GetBootCount(), 1);
    EXPECT_TRUE(Kelvo_SystemLayout::IsFading());
    EXPECT_TRUE(Kelvo_LayoutController::TF->Children().empty());
    AwaitScreen(Screens::title);
}

TEST_F(StartUpTest, DamagedFilesDoNotKeepThePlayerFromTheTitle) {
    for (const char* file : {"Preferences.json", "SessionList.txt", "trophyData.txt"})
        WriteFile(file, "{\"a");
    Launch();
    EXPECT_THAT(FileNames(), testing::Contains(testing::EndsWith(".damaged1")).Times(3));
}

TEST_F(StartUpTest, EveryCardFaceFollowsTheColourSetting) {
    AssetList::Initialize();
    // Any setting other than "4Color" is expected to give the plain folder; "other" stands for
    // those.
    for (const auto& [setting, folder] :
         {std::pair{"4Color", "CardImage/4Color/"}, {"other", "CardImage/"}}) {
        UserData::SetCardColorSetting(setting);
        AssetList::SetCardColor();
        // All 52 cards in some order, so no face is left out.
        for (const Card& card : Deck().GetRandomCombination(52)) {
            const Sprite face = Kelvo_Asset::LoadSprite(card.name());
            EXPECT_EQ(face ? face->Path() : "", folder + card.name());
        }
        EXPECT_EQ(Kelvo_Asset::LoadSprite(AssetList::cardBack)->Path(), "CardImage/Ura");
    }
}

TEST_F(StartUpTest, LayoutAreaIsWholeAndCentredAfterEveryResize) {
    Launch();
    // The corner is half of what the fitted layout leaves over. On 2340x1080 it is 1920 wide, so
    // 420 remain and 210 lie on each side.
    const std::pair<Vec2, Vec2> topLeftByDisplay[] = {
        {{1920, 1080}, {0, 0}}, {{2340, 1080}, {210, 0}}, {{2048, 1536}, {0, 192}}, {{320, 800}, {0, 310}}};
    for (const auto& [display, topLeft] : topLeftByDisplay) {
        App().Resize(static_cast<int>(display.x), static_cast<int>(display.y));
        const Transform toDisplay = App().GetCamera().WorldToDisplay();
        EXPECT_LT((toDisplay.Point({-640, 360}) - topLeft).Length(), 0.01f) << display.x;
        EXPECT_LT((toDisplay.Point({640, -360}) - (display - topLeft)).Length(), 0.01f) << display.x;
    }
}

TEST_F(StartUpTest, IdleTitleChangesNothing) {
    LaunchIn(LocalizeSetting::english);
    RunFor(2);
    // Taken after two seconds, when the title has settled.
    const auto revision = Scene::Revision();
    RunFor(5);
    EXPECT_EQ(Scene::Revision(), revision);
}

TEST_F(StartUpTest, OnlyADebugBuildCountsItsFrames) {
    Launch();
    EXPECT_EQ(Scene::Root().TryFind("Kelvo_SystemLayout/FPS"), nullptr);
    Device::isDebugBuild = true;
    Restart();
    RunFor(2);
    EXPECT_THAT(Scene::Root().Find("Kelvo_SystemLayout/FPS").Text(), testing::AnyOf("59", "60"));
}

}  // namespace
