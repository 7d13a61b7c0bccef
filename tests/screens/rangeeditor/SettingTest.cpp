/*
 * Tests the settings screen: which options are marked, how a choice takes effect at once and after
 * a restart, and when the hint about custom ranges appears. The marked options are gathered in one
 * fixed order, so a test compares them as a single list. The hint depends on having just come from
 * the range editor, so those tests pass through it first.
 */
#include "framework/Kelvo_Asset.h"
#include "screens/rangeeditor/EditorTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SettingScreen : public EditorTest {
protected:
    void Open(const std::string& language = "English") {
        LaunchIn(language);
        GoTo(Screens::setting);
    }

    // The marked options, each of which must be gold and beyond tapping, as no other may be.
    std::vector<std::string> Marked() const {
        std::vector<std::string> marked;
        for (const std::string option :
             {"Speed/Normal", "Speed/Fast", "CardColor/2Color", "CardColor/4Color", "Range/AI",
              "Range/Original1", "Range/Original2", "Language/Japanese", "Language/English"}) {
            const bool isMarked = IsVisible(option + "_Selected");
            // Checked for each option on every call, so any test that asks for the marks also
            // proves that exactly the unmarked ones can be tapped.
            EXPECT_NE(IsVisible(option + "_ClickTarget"), isMarked) << option;
            EXPECT_NE(At(option + "_Text").GetColor() == Color::White(), isMarked) << option;
            if (isMarked) marked.push_back(option);
        }
        return marked;
    }

    // Nothing is painted, so the editor is left without a question. When this returns true the
    // hint is still open and covers the screen.
    bool HintFollowsTheEditor() {
        GoTo(Screens::rangeMake);
        Push("Button_Exit");
        AwaitScreen(Screens::setting);
        return IsVisible("Popup_CustomNotice");
    }
};

TEST_F(SettingScreen, ChoicesShowAtOnceAndOutliveARestart) {
    Open();
    EXPECT_THAT(Marked(), ElementsAre("Speed/Normal", "CardColor/2Color", "Range/AI", "Language/English"));
    EXPECT_EQ(TextAt("Range/Original1Button/Text"), "Edit");
    const Sprite twoColorClub = At("CardColor/Card2").GetSprite();

    // Listed in the order that Marked uses, so the two can be compared directly.
    const std::vector<std::string> choices = {"Speed/Fast", "CardColor/4Color", "Range/Original2",
                                              "Language/Japanese"};
    for (const std::string& option : choices) Tap(option + "_ClickTarget");
    EXPECT_EQ(Marked(), choices);
    // The language changed while the screen was open, so its texts must follow without a reload.
    EXPECT_EQ(TextAt("Range/Original1Button/Text"), "作成する");
    EXPECT_NE(At("CardColor/Card2").GetSprite(), twoColorClub);
    EXPECT_EQ(At("CardColor/Card2").GetSprite(), Kelvo_Asset::LoadSprite("2c"));
    Push("ButtonBack");
    AwaitScreen(Screens::title);

    Restart();
    GoTo(Screens::setting);
    EXPECT_EQ(Marked(), choices);
}

TEST_F(SettingScreen, UnknownStoredValuesShowAsTheOnesInForce) {
    // Stored before the launch. The screen must mark the value that the game falls back to, and
    // the getter must give that one too.
    UserData::SetSpeedSetting("Warp");
    UserData::SetCardColorSetting("3Color");
    UserData::SetRangeSourceSetting("Original3");
    Open("Latin");
    EXPECT_THAT(Marked(), ElementsAre("Speed/Normal", "CardColor/2Color", "Range/AI", "Language/Japanese"));
    EXPECT_EQ(UserData::GetSpeedSetting(), "Normal");
    Tap("Speed/Fast_ClickTarget");
    EXPECT_EQ(UserData::GetSpeedSetting(), "Fast");
}

TEST_F(SettingScreen, HintFollowsEachVisitToTheEditorUntilItIsSwitchedOff) {
    Open();
    EXPECT_FALSE(IsVisible("Popup_CustomNotice"));
    Layout_RangeMake::targetRangeNumber = 2;
    ASSERT_TRUE(HintFollowsTheEditor());
    EXPECT_THAT(TextAt("Popup_CustomNotice/Text"), HasSubstr("\"Custom2\""));
    RunFor(1);
    EXPECT_FALSE(CanPush("ButtonBack"));
    Push("Popup_CustomNotice/ButtonOK");
    EXPECT_TRUE(CanPush("ButtonBack"));
    // This visit does not come from the editor, so no hint is due.
    GoTo(Screens::setting);
    EXPECT_FALSE(IsVisible("Popup_CustomNotice"));

    ASSERT_TRUE(HintFollowsTheEditor());
    Push("Popup_CustomNotice/ButtonNeverView");
    EXPECT_FALSE(IsVisible("Popup_CustomNotice"));
    // The choice to see no more hints must be stored, not just remembered.
    Restart();
    EXPECT_FALSE(HintFollowsTheEditor());
}

}  // namespace
