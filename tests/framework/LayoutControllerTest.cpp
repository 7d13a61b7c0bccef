/*
 * Drives Kelvo_LayoutController through changes of screen and popups and checks what stands on the
 * stage and how dark the overlay is. The fixture registers two components and a few templates that
 * use them, so a test needs only names. A change fades to black, swaps the screen and fades back,
 * and many tests count frames through that course. The rest deal with names that are not
 * registered and with templates that fail.
 */
#include "engine/Scene.h"
#include "framework/Kelvo_Asset.h"
#include "framework/Kelvo_LayoutBase.h"
#include "framework/Kelvo_LayoutController.h"
#include "framework/Kelvo_PopupBase.h"
#include "support/ChildNames.h"
#include "support/StageTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Controller = Kelvo_LayoutController;

// Each fails when its template has a child "Fault".
void Activate(const Node& node) {
    // Lets a template choose to fail at its last step, after it was read and built.
    if (node.TryFind("Fault")) throw std::runtime_error("cannot activate");
}

struct Screen : Kelvo_LayoutBase {
    std::string cameFrom;

    void OnActiveLayout() override {
        // While a screen is being activated the controller still names the one before it.
        cameFrom = Controller::activeLayoutName;
        Activate(GetNode());
    }
};

struct Popup : Kelvo_PopupBase {
    void OnActivePopup() override { Activate(GetNode()); }
};

class LayoutControllerTest : public StageTest {
protected:
    LayoutControllerTest() {
        // The names used here are those in the "components" of the templates below.
        Component::Register<Screen>("Screen");
        Component::Register<Popup>("Popup");
        Register("Layout_Title", screen);
        Register("Layout_Sample", screen);
        // The odd place and scale are there to be overridden when the popup opens.
        Register("Popup_Sample", R"({"components": ["Popup"], "at": [9, 9], "scale": 3})");
    }

    void Register(const std::string& name, const std::string& text) {
        WriteResource("Layout/Sample/" + name + ".json", text);
        Kelvo_Asset::Add(name, Kelvo_Asset::AssetType::Resources, "Layout/Sample");
    }

    // From far to near.
    static Events Shown() { return ChildNames(*Controller::TF); }

    static constexpr const char* screen = R"({"components": ["Screen"]})";
    const Node& overlay = Scene::Root().Find("Kelvo_SystemLayout/BlackOut");
};

TEST_F(LayoutControllerTest, ScreenAndPopupsAreReplacedBehindTheFade) {
    GoTo("Layout_Title");
    Controller::OpenPopup("Popup_Sample");
    Controller::ChangeLayout("Layout_Sample");
    // The fade takes 12 frames, so 3 of them give 0.25.
    RunFrames(3);
    EXPECT_NEAR(overlay.GetColor().a, 0.25, 0.001);
    RunFrames(9);
    EXPECT_EQ(overlay.GetColor(), Color::Black());
    // At full black the old screen and its popup are still there; the swap takes a frame of its
    // own.
    EXPECT_THAT(Shown(), ElementsAre("Layout_Title", "Popup_Sample"));

    RunFrames(1);
    EXPECT_EQ(overlay.GetColor(), Color::Black());
    ASSERT_THAT(Shown(), ElementsAre("Layout_Sample"));
    EXPECT_EQ(At("Layout_Sample").Get<Screen>().cameFrom, "Layout_Title");
    // Fading back takes 12 frames as well: after 9 a quarter is left, and after 3 more the overlay
    // is hidden.
    RunFrames(9);
    EXPECT_NEAR(overlay.GetColor().a, 0.25, 0.001);
    EXPECT_TRUE(overlay.IsShown());
    RunFrames(3);
    EXPECT_FALSE(overlay.IsShown());
}

// So that a slow first read of the template passes while the fade does.
TEST_F(LayoutControllerTest, ScreenIsReadWhenItsSwitchStarts) {
    GoTo("Layout_Title");
    Register("Layout_Sample", R"({"components": ["Screen"], "children": [{"name": "AtTheStart"}]})");
    Controller::ChangeLayout("Layout_Sample");
    // Written after the switch began, this version must not be seen.
    Register("Layout_Sample", R"({"components": ["Screen"], "children": [{"name": "BehindTheFade"}]})");
    AwaitScreen("Layout_Sample");
    EXPECT_THAT(ChildNames(At("Layout_Sample")), ElementsAre("AtTheStart"));
}

TEST_F(LayoutControllerTest, LastOfOverlappingSwitchesStaysAndTheFadeClears) {
    // One change takes 12 + 1 + 12 = 25 frames, so these gaps put the second change into each
    // phase of the first and just past its end.
    for (int gap = 0; gap <= 26; ++gap) {
        Controller::ChangeLayout("Layout_Title");
        RunFrames(gap);
        Controller::ChangeLayout("Layout_Sample");
        RunFor(1);
        EXPECT_THAT(Shown(), ElementsAre("Layout_Sample")) << gap;
        EXPECT_FALSE(overlay.IsShown()) << gap;
    }
}

TEST_F(LayoutControllerTest, PopupsStackInFrontAndCloseOneByOne) {
    GoTo("Layout_Sample");
    Controller::OpenPopup("Popup_Sample");
    Controller::OpenPopup("Popup_Sample");
    // Closing one of two popups with the same name must leave the other.
    At("Popup_Sample").Get<Popup>().ClosePopup();
    EXPECT_THAT(Shown(), ElementsAre("Layout_Sample", "Popup_Sample"));
    // Opening a popup replaces the place and scale of its template and puts it in front of the
    // screen.
    EXPECT_EQ(At("Popup_Sample").Position(), (Vec3{0, 0, -1000}));
    EXPECT_EQ(At("Popup_Sample").Scale(), (Vec3{1, 1, 1}));
}

TEST_F(LayoutControllerTest, UnregisteredNamesAreFoundInTheScreensFolder) {
    // The folder Loose comes from the part after "Layout_". Popup_Hint names no folder, so it is
    // looked for in that of the current screen.
    WriteResource("Layout/Loose/Layout_Loose_End.json", screen);
    WriteResource("Layout/Loose/Popup_Hint.json", R"({"components": ["Popup"]})");
    GoTo("Layout_Loose_End");
    Controller::OpenPopup("Popup_Hint");
    EXPECT_THAT(Shown(), ElementsAre("Layout_Loose_End", "Popup_Hint"));
    EXPECT_THAT(
        TakeWarnings(),
        ElementsAre(HasSubstr("Layout_Loose_End"),
                    "Popup_Hintは Kelvo_Asset に Add されていません。命名規則によるロードをします。"));
}

TEST_F(LayoutControllerTest, BrokenScreenFallsBackToTheTitleAndBrokenPopupStaysShut) {
    // The faults in turn: not JSON, no component, an exception on activation, a registered name
    // without a file, and a name that is not registered.
    Register("Garbled", "{");
    Register("Bare", "{}");
    // It carries both components, so that it fails on activation as a popup and as a screen.
    Register("Throwing", R"({"components": ["Screen", "Popup"], "children": [{"name": "Fault"}]})");
    Kelvo_Asset::Add("Missing", Kelvo_Asset::AssetType::Resources, "Layout/Sample");
    const std::pair<const char*, const char*> faults[] = {{"Garbled", "Layout/Sample/Garbled.json"},
                                                          {"Bare", "Bare"},
                                                          {"Throwing", "cannot activate"},
                                                          {"Missing", "Missing"},
                                                          {"Unregistered", "Unregistered"}};
    for (const auto& [name, reason] : faults) {
        // The round before ended on the title, so a sound screen is put back first. Each fault is
        // then tried as a popup, which leaves the screen alone, and as a screen, which leads to
        // the title. Both tries must log the reason.
        GoTo("Layout_Sample");
        Controller::OpenPopup(name);
        EXPECT_THAT(Shown(), ElementsAre("Layout_Sample")) << name;
        Controller::ChangeLayout(name);
        AwaitScreen("Layout_Title");
        EXPECT_THAT(Shown(), ElementsAre("Layout_Title")) << name;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(reason), HasSubstr(reason)));
    }
}

TEST_F(LayoutControllerTest, BrokenTitleLeavesAMessageInsteadOfABlackScreen) {
    // The title is what other failures fall back to, so its own failure has nowhere to go. It must
    // be logged once, not tried again and again, and the overlay must clear or the message would
    // stay hidden behind it.
    Register("Layout_Title", "{");
    Controller::ChangeLayout("Layout_Title");
    RunFor(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Layout_Title.json")));
    EXPECT_THAT(TextAt("Failure"), HasSubstr("壊れています"));
    EXPECT_FALSE(overlay.IsShown());
    Screenshot("damaged-files");
}

}  // namespace
