/*
 * Covers the title's main menu: the language question, the notice, the trophy counts, the ways to
 * other screens, and the debug and store controls. Several tests change a saved value, a device
 * property or a static flag and then go to the title again, since a visit is what brings the
 * change on screen. The fixture only reads: four trophy counts of one side, and whether a node is
 * really drawn.
 */
#include "TitleTest.h"
#include "platform/Device.h"
#include "platform/headless/Headless.h"
#include "ranges/Setting.h"
#include "screens/title/Layout_Title.h"

using namespace testing;

namespace {

class TitleHub : public AppTest {
protected:
    // Level 1 comes first and level 4 last, each as reached and possible, such as "3/6".
    std::vector<std::string> Summary(const std::string& side) const {
        std::vector<std::string> counts;
        for (const char* level : {"/1", "/2", "/3", "/4"}) counts.push_back(TextAt("Top/" + side + level));
        return counts;
    }
    // A node can be shown while its look is not drawn, so both are asked. The language test uses
    // this on seat panels that it never opens.
    bool IsDrawn(const std::string& path) const { return At(path).IsShown() && At(path).GetLook().isDrawn; }
};

TEST_F(TitleHub, TheLanguageIsAskedForOnceEvenWithoutAChoice) {
    Launch();
    // The default is saved while the question is still open, which is why the restart below does
    // not ask again.
    EXPECT_EQ(UserData::GetLocalizeSetting(), "Japanese");
    EXPECT_TRUE(IsVisible("Popup_SelectLanguage/Japanese_Selected"));
    EXPECT_FALSE(IsVisible("Popup_SelectLanguage/English_Selected"));
    RunFor(1);
    // A second is enough for the title to settle, so the menu is out of reach because of the open
    // question and not because it is still appearing.
    EXPECT_FALSE(CanTap(Menu::openingDrill));

    Restart();
    EXPECT_FALSE(IsVisible("Popup_SelectLanguage"));
    EXPECT_EQ(TextAt("Top/ButtonPreFlopTraining/Text"), "プレイ");
}

TEST_F(TitleHub, AChosenLanguageShowsCompletelyAndAtOnce) {
    // With a custom source the range label contains a name that has to be translated too,
    // "Custom2" or "カスタム2".
    UserData::SetRangeSourceSetting(RangeSource::original2);
    Launch();
    // The app starts in Japanese, so English comes first to make both rounds a real change.
    for (const std::string language : {"English", "Japanese"}) {
        SCOPED_TRACE(language);
        const bool isEnglish = language == "English";
        Tap("Popup_SelectLanguage/" + language + "_ClickTarget");
        EXPECT_EQ(UserData::GetLocalizeSetting(), language);
        EXPECT_EQ(IsVisible("Popup_SelectLanguage/English_Selected"), isEnglish);
        EXPECT_EQ(IsVisible("Popup_SelectLanguage/Japanese_Selected"), !isEnglish);
        EXPECT_EQ(TextAt("Top/ButtonPreFlop3BetTraining/Text"), isEnglish ? "Play" : "プレイ");
        EXPECT_EQ(TextAt("PositionSelect2/UseRange"),
                  isEnglish ? "Selected range：Custom2" : "使用レンジ：カスタム2");
        for (const char* english :
             {"Top/Left/EN", "PositionSelect/EN", "PositionSelect2/CO/Uncreated/Uncreated_EN"})
            EXPECT_EQ(IsDrawn(english), isEnglish) << english;
        for (const char* japanese : {"PositionSelect2/Text", "PositionSelect/Unfixed/SelectPosition_Unfixed"})
            EXPECT_EQ(IsDrawn(japanese), !isEnglish) << japanese;
    }
}

TEST_F(TitleHub, TheNoticeShowsOnTheFirstFiveVisits) {
    LaunchIn("English");
    // The launch is visit 1, and each round ends by making the next visit. The notice is gone from
    // the sixth on, and the saved count stays at 5.
    for (int visit = 1; visit <= 7; ++visit) {
        EXPECT_EQ(IsVisible("Top/NoticePopup"), visit <= 5) << visit;
        GoTo(Screens::title);
    }
    EXPECT_EQ(UserData::GetExtraCount("20211217Notice"), 5);
}

TEST_F(TitleHub, TrophiesOfTheFullTableCountUpToTheirLevel) {
    LaunchIn("English");
    // A trophy counts for its own level and those below it. Levels 4, 2 and 1 therefore give 3
    // seats at level 1, 2 at level 2, and 1 each at levels 3 and 4.
    for (const auto& [position, level] : {std::pair{0, 4}, {1, 2}, {6, 1}})
        UserData::SetTrophyLevel_PreFlopTraining(6, position, "AI", level);
    // A trophy from a table of three must not enter the counts of the full table.
    UserData::SetTrophyLevel_PreFlopTraining(3, 1, "AI", 4);
    UserData::SetTrophyLevel_PreFlop3BetTraining(6, 0, 0, "AI", 3);
    UserData::SetTrophyLevel_PreFlop3BetTraining(6, 5, 6, "AI", 1);

    // A stored source that nobody knows stands for the built-in one.
    UserData::SetRangeSourceSetting("Bogus");
    GoTo(Screens::title);
    EXPECT_THAT(Summary("Left"), ElementsAre("3/6", "2/6", "1/6", "1/6"));
    EXPECT_THAT(Summary("Right"), ElementsAre("2/20", "1/20", "1/20", "0/20"));
    EXPECT_EQ(TextAt("PositionSelect/UseRange"), "Selected range：AI");

    // Trophies belong to the range source they were won with, so changing to a custom one shows
    // none.
    UserData::SetRangeSourceSetting(RangeSource::original1);
    GoTo(Screens::title);
    EXPECT_THAT(Summary("Left"), Each("0/6"));
}

TEST_F(TitleHub, ButtonsLeadToTheirScreens) {
    LaunchIn("English");
    const std::pair<const char*, const char*> ways[] = {
        {"Top/ButtonHistory/ClickTarget", Screens::handHistory},
        {"Top/Title_ButtonSetting", Screens::setting},
        {"Top/Title_RangeMake", Screens::rangeMake}};
    for (const auto& [button, screen] : ways) {
        Tap(button);
        AwaitScreen(screen);
        GoTo(Screens::title);
    }
    Tap(Menu::openingDrill);
    Tap("PositionSelect/CustomRange/ClickTarget");
    AwaitScreen(Screens::setting);
}

TEST_F(TitleHub, EveryVisitStartsInTheRingGameAtSixSeats) {
    LaunchIn("English");
    // Leaves a different mode and table size behind, so that the next visit has something to
    // reset.
    Tap(Menu::threeBetDrill);
    Tap(Tab(3));
    EXPECT_EQ(Layout_Title::selectMode, "PreFlop3BetTraining");
    Tap("PositionSelect/Button_Exit");
    AwaitScreen(Screens::title);
    EXPECT_TRUE(IsVisible("Top"));
    EXPECT_EQ(Layout_Title::selectMode, "FixTraining");
    EXPECT_EQ(Setting::playerCount, 6);
}

TEST_F(TitleHub, TheDebugControlIsForDebugBuildsAndTakesQuickTaps) {
    Device::isDebugBuild = true;
    LaunchIn("English");
    Tap("Top/Debug/HandOpen/ClickTarget");
    EXPECT_TRUE(Setting::debug_OpenHandMode);
    EXPECT_EQ(TextAt("Top/Debug/HandOpen/Text"), "全員のカード\n開いています");
    // After half a second the control must take a tap at once. TapNow is used because a tap that
    // waits would hide a longer lock.
    RunFor(0.5);
    TapNow("Top/Debug/HandOpen/ClickTarget");
    EXPECT_EQ(TextAt("Top/Debug/HandOpen/Text"), "全員のカード\n閉じています");

    // The build kind is looked at on each visit, so the control goes away without a new launch.
    Device::isDebugBuild = false;
    GoTo(Screens::title);
    EXPECT_FALSE(IsVisible("Top/Debug"));
}

TEST_F(TitleHub, OnlyTheBrowserEditionPromotesThePhoneEditions) {
    LaunchIn("English");
    for (const auto kind :
         {PlatformKind::Android, PlatformKind::iOS, PlatformKind::Desktop, PlatformKind::Browser}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const bool isBrowser = kind == PlatformKind::Browser;
        Device::kind = kind;
        // The static flag lets the popup appear once a run. Clearing it gives each platform a
        // first visit, and the second visit of the round shows that the flag holds.
        Layout_Title::is_ViewedPromotionPopup = false;
        GoTo(Screens::title);
        EXPECT_EQ(IsVisible("Popup_Promotion"), isBrowser);

        GoTo(Screens::title);
        EXPECT_FALSE(IsVisible("Popup_Promotion"));
        Tap(Menu::threeBetDrill);
        EXPECT_EQ(IsVisible("PositionSelect/Promotion"), isBrowser);
        Tap(Seat("BB"));
        EXPECT_EQ(IsVisible("PositionSelect2/Promotion"), isBrowser);
    }
}

TEST_F(TitleHub, StoreButtonsOpenTheirPages) {
    // The kind is set before the launch, because the store popup already opens on the first visit.
    Device::kind = PlatformKind::Browser;
    LaunchIn("English");
    Tap("Popup_Promotion/GooglePlay/ClickTarget");
    Tap("Popup_Promotion/ButtonClose/ClickTarget");
    Tap(Menu::threeBetDrill);
    Tap("PositionSelect/Promotion/iOS/ClickTarget");
    Tap(Seat("BB"));
    Tap("PositionSelect2/Promotion/GooglePlay/ClickTarget");
    EXPECT_THAT(Headless::openedUrls,
                ElementsAre(Setting::appURL_Android(), Setting::appURL_iOS(), Setting::appURL_Android()));
}

}  // namespace
