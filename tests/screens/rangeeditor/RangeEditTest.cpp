/*
 * Tests the panels that lead from the settings to one slot of a custom range set: first the kind
 * of range, then the seat, then for a 3-bet the opener. Ranges are put in the store before the
 * launch, and the tests read from the panels which seats can be tapped, which have a range to view
 * and which have none yet. The last test also opens the viewer and checks how it draws a partly
 * invalid range.
 */
#include "screens/rangeeditor/EditorTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// A range in which every hand folds still counts as created, so its slot offers a view.
constexpr const char* allFolds = R"({"baseAction":{},"raisePercent":{}})";

class SlotPicker : public EditorTest {
protected:
    void OpenSet(int number) {
        LaunchIn("English");
        GoTo(Screens::setting);
        Push("Range/Original" + std::to_string(number) + "Button");
        AwaitScreen(Screens::rangeEdit);
    }

    // The seats of a panel that show their `part`, as one text.
    std::string SeatsWith(const std::string& panel, const std::string& part) const {
        // The names come in the fixed order of the loop with single spaces between them, such as
        // "UTG BB", so one comparison covers the whole panel.
        std::string seats;
        for (const std::string seat : {"UTG", "HJ", "CO", "BTN", "SB", "BB"}) {
            if (IsVisible(panel + "/" + seat + "/" + part)) seats += (seats.empty() ? "" : " ") + seat;
        }
        return seats;
    }
};

TEST_F(SlotPicker, SeatPanelMarksTheOpeningSlotsOfItsOwnSet) {
    // Seats are stored by number: here 4 is UTG and 5 is BB. The range for seat 1, BTN, belongs to
    // set 1 and must not show when set 2 is opened.
    StoreRange(allFolds, {2, "Open", 4});
    StoreRange(allFolds, {2, "Open", 5});  // the title's way into the editor can save this one
    StoreRange(allFolds, {1, "Open", 1});
    OpenSet(2);
    EXPECT_EQ(TextAt("RangeSelect/Target"), "Target：Custom range 2");

    Push("RangeSelect/3BetRange");
    // Nobody acts before UTG, so it has no opener to 3-bet and is greyed out.
    EXPECT_EQ(SeatsWith("PositionSelect", "ClickTarget"), "HJ CO BTN SB BB");
    EXPECT_EQ(At("PositionSelect/UTG/SelectPosition_UTG").GetColor(), Color::Grey(0.5f));
    EXPECT_THAT(SeatsWith("PositionSelect", "Uncreated") + SeatsWith("PositionSelect", "ViewRange"),
                IsEmpty());

    Push("PositionSelect/Button_Exit");
    Push("RangeSelect/OpenRange");
    EXPECT_EQ(SeatsWith("PositionSelect", "ClickTarget"), "UTG HJ CO BTN SB");
    EXPECT_EQ(SeatsWith("PositionSelect", "ViewRange"), "UTG BB");
    EXPECT_EQ(SeatsWith("PositionSelect", "Uncreated/Uncreated_EN"), "HJ CO BTN SB");

    Push("PositionSelect/SB");
    AwaitScreen(Screens::rangeMake);
    EXPECT_EQ(TextAt("Status/Text"), "Range2\nOpen\nPosition：SB\n");
}

TEST_F(SlotPicker, OffersTheOpenersThatActBeforeThePlayer) {
    OpenSet(1);
    Push("RangeSelect/3BetRange");
    // Long and short lists alternate, so an opener left over from the previous seat would show up.
    const std::pair<std::string, std::string> cases[] = {{"BB", "UTG HJ CO BTN SB"},
                                                         {"HJ", "UTG"},
                                                         {"SB", "UTG HJ CO BTN"},
                                                         {"CO", "UTG HJ"},
                                                         {"BTN", "UTG HJ CO"}};
    for (const auto& [seat, openers] : cases) {
        Push("PositionSelect/" + seat);
        EXPECT_EQ(SeatsWith("RaiserSelect", "ClickTarget"), openers) << seat;
        EXPECT_EQ(SeatsWith("RaiserSelect", "Uncreated"), openers) << seat;
        Push("RaiserSelect/Button_Exit");
    }
    Push("PositionSelect/Button_Exit");
    Push("RangeSelect/Button_Exit");
    AwaitScreen(Screens::setting);
}

TEST_F(SlotPicker, ViewerShowsTheOpenersSlotUntilItIsTapped) {
    StoreRange(R"({"baseAction":{"Zz":"R","AA":"R","KK":"C"},"raisePercent":{"KK":"25","QQ":"250"}})",
               {1, "3Bet", 6, 2});
    OpenSet(1);
    Push("RangeSelect/3BetRange");
    Push("PositionSelect/SB");
    EXPECT_EQ(SeatsWith("RaiserSelect", "ViewRange"), "CO");
    Push("RaiserSelect/CO/ViewRange");

    const std::string table = "Popup_HandRange/Table";
    EXPECT_THAT(HandsIn({0.95f, 0.5f, 0.2f}, table, "Masu"), ElementsAre("AA"));
    EXPECT_THAT(HandsIn({0.44f, 0.7f, 0.455f}, table, "Masu"), ElementsAre("KK"));
    // Of the 169 hands only AA and KK have a valid action. QQ has just a percentage and counts as
    // a fold, with its 250 drawn as a full bar.
    EXPECT_THAT(HandsIn(Color::Grey(0.42f), table, "Masu"), SizeIs(167));
    EXPECT_EQ(At(table + "/Parent/KK/Masu2").Scale().x, 0.25f);
    EXPECT_EQ(At(table + "/Parent/QQ/Masu2").Scale().x, 1);

    RunFor(1);
    // The tap on the covered exit button only closes the viewer. The opener panel stays, as the
    // next push needs it.
    TapNow("RaiserSelect/Button_Exit");
    EXPECT_FALSE(IsVisible("Popup_HandRange"));
    Push("RaiserSelect/HJ");
    AwaitScreen(Screens::rangeMake);
    EXPECT_EQ(TextAt("Status/Text"), "Range1\n3Bet\nPosition：SB\nRaiser：HJ\n");
}

}  // namespace
