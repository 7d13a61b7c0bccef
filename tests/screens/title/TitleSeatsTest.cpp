/*
 * Checks which seats each mode offers and what they show: whether they can be tapped, their
 * records and trophies, and custom ranges that are not yet made. The helpers collect the seats
 * that pass a test into one string such as "BTN CO", read from whichever of the two seat panels is
 * open. Further tests follow a tap into the training screen, to see which position numbers arrive
 * there, and into the range preview, to check its cells.
 */
#include "TitleTest.h"
#include "ranges/Setting.h"
#include "ranges/Setting3Bet.h"
#include "training/PreFlop3BetTrainingMaster.h"
#include "ui/Screens.h"

using namespace testing;

namespace {

class TitleSeats : public AppTest {
protected:
    TitleSeats() { LaunchIn("English"); }

    void Open(const char* mode, int playerCount = 6) {
        GoTo(Screens::title);
        Tap(mode);
        // A visit to the title starts at six seats, and the tab of the present size is hidden, so
        // tapping it would find nothing.
        if (playerCount != 6) Tap(Tab(playerCount));
    }

    // The 3-bet drill asks for the player on the first panel and for the opener on the second.
    // Once the second is visible, the seats are read from there.
    std::string Panel() const {
        return IsVisible("PositionSelect2") ? "PositionSelect2/" : "PositionSelect/";
    }

    // The seats in view that pass `test`, as "BTN CO".
    std::string SeatsWhere(const std::function<bool(const std::string& seat)>& test) const {
        std::string names;
        // The names of the full table serve the smaller ones too, which use some of them. The
        // order of this table also fixes the order of the names in the result.
        for (const auto& [position, name] : Setting::positionName.at(6)) {
            const std::string seat = Panel() + name;
            // A visible node is not enough: a seat placed at a y of 360 or more counts as out of
            // view.
            if (IsVisible(seat) && At(seat).Position().y < 360 && test(seat))
                names += (names.empty() ? "" : " ") + name;
        }
        return names;
    }
    std::string Tappable(const std::string& part = "ClickTarget") {
        // Time has to pass first, or the guard against chains of taps could make all the seats
        // look unusable after the last tap.
        RunFor(0.4);
        return SeatsWhere([&](const std::string& seat) { return CanTap(seat + "/" + part); });
    }
    std::string WithRange() { return Tappable("ViewRange/ClickTarget"); }
    std::string Showing(const std::string& part) const {
        return SeatsWhere([&](const std::string& seat) { return IsVisible(seat + "/" + part); });
    }
    std::string Grey() const {
        return SeatsWhere([&](const std::string& seat) {
            return At(seat + "/SelectPosition_" + At(seat).Name()).GetColor() == Color::Grey(0.5f);
        });
    }
    std::vector<std::string> Figures(const std::string& name) const {
        const std::string seat = Panel() + name;
        return {TextAt(seat + "/HandCount"), TextAt(seat + "/TotalParcentage"),
                TextAt(seat + "/LastPercentage")};
    }
    Node& Cell(const std::string& path) const { return At("Popup_HandRange/Table/Parent/" + path); }
};

TEST_F(TitleSeats, EachModeOffersItsSeats) {
    const struct {
        const char* mode;
        int playerCount;
        const char *usable, *grey, *withRange;
    } cases[] = {
        {Menu::ringGame, 2, "BTN BB", "", "BTN BB"},
        {Menu::ringGame, 3, "Unfixed BTN BB SB", "", "Unfixed BTN BB SB"},
        {Menu::openingDrill, 2, "BTN", "BB", "BTN"},
        {Menu::openingDrill, 3, "Unfixed BTN SB", "BB", "Unfixed BTN SB"},
        {Menu::openingDrill, 6, "Unfixed BTN CO HJ UTG SB", "BB", "Unfixed BTN CO HJ UTG SB"},
        {Menu::threeBetDrill, 3, "Unfixed BB SB", "BTN", ""},
        {Menu::threeBetDrill, 2, "BB", "BTN", ""},
    };
    for (const auto& [mode, playerCount, usable, grey, withRange] : cases) {
        SCOPED_TRACE(mode + std::to_string(playerCount));
        Open(mode, playerCount);
        EXPECT_EQ(Tappable(), usable);
        EXPECT_EQ(Grey(), grey);
        EXPECT_EQ(WithRange(), withRange);
        EXPECT_FALSE(IsVisible(Tab(playerCount)));
    }
    // The last case left the 3-bet drill at two seats, so the tab for six is offered. UTG is
    // missing from the result because nobody acts before it.
    Tap(Tab(6));
    EXPECT_EQ(Tappable(), "Unfixed BTN CO HJ BB SB");
}

TEST_F(TitleSeats, OpenersAreThoseWhoActBeforeThePlayer) {
    const struct {
        int playerCount;
        const char *seat, *openers;
    } cases[] = {
        {6, "HJ", "UTG"},          {6, "BTN", "Unfixed CO HJ UTG"}, {6, "BB", "Unfixed BTN CO HJ UTG SB"},
        {6, "Unfixed", "Unfixed"}, {3, "SB", "Unfixed BTN"},        {2, "BB", "BTN"},
    };
    Open(Menu::threeBetDrill);
    for (const auto& [playerCount, seat, openers] : cases) {
        // Only a change of size needs a tab. Leaving the openers panel keeps the size, which the
        // end of each round checks.
        if (playerCount != Setting::playerCount) Tap(Tab(playerCount));
        Tap(Seat(seat));
        EXPECT_EQ(Tappable(), openers) << seat << playerCount;
        Tap("PositionSelect2/Button_Exit");
        EXPECT_EQ(Setting::playerCount, playerCount);
    }
}

TEST_F(TitleSeats, TheDrillGetsThePositionNumbersOfItsOwnTable) {
    Open(Menu::threeBetDrill, 3);
    Tap(Seat("BB"));
    Tap("PositionSelect2/SB/ClickTarget");
    AwaitScreen(Screens::training);
    // At three seats BB is 2 and SB is 3, while a full table numbers them 5 and 6. Numbers of the
    // wrong table would start a different drill.
    EXPECT_EQ(Setting::fixButtonPosition, 2);
    EXPECT_EQ(PreFlop3BetTrainingMaster::fixOpenPlayerPosition, 3);
}

TEST_F(TitleSeats, TheTableSizeCannotChangeWhileTheTitleFades) {
    Open(Menu::openingDrill);
    Tap(Seat("UTG"));
    // The seat has already started the fade, so this tap must have no effect: the drill still gets
    // six seats and 4, the UTG of the full table.
    TapNow(Tab(2));
    AwaitScreen(Screens::training);
    EXPECT_EQ(Setting::playerCount, 6);
    EXPECT_EQ(Setting::fixButtonPosition, 4);
}

TEST_F(TitleSeats, ASeatShowsItsRecord) {
    // Two visits with two right answers out of three give 66%, rounded down, and the last visit
    // alone gives 100%. Each call logs both drills: CO opening, and CO answering UTG.
    LogSessions(2, 4, {true, false});
    LogSessions(2, 4, {true});
    UserData::SetTrophyLevel_PreFlopTraining(6, 1, "AI", 3);
    UserData::SetTrophyLevel_PreFlop3BetTraining(6, 2, 3, "AI", 1);

    Open(Menu::openingDrill);
    EXPECT_THAT(Figures("CO"), ElementsAre("2", "66%", "100%"));
    EXPECT_THAT(Figures("BTN"), Each(""));
    EXPECT_EQ(Showing("Title_InfoBase"), "CO");
    EXPECT_EQ(Showing("Trophy/Trophy_3"), "BTN");
    // Only the picture of the level reached is shown, not those of the lower levels.
    EXPECT_EQ(Showing("Trophy/Trophy_2"), "");
    Tap(Tab(3));
    // Records are kept for each table size, so nothing of the full table may show here. Joining
    // both lists checks in one go that they are empty.
    EXPECT_EQ(Showing("Title_InfoBase") + Showing("Trophy/Trophy_3"), "");

    Open(Menu::threeBetDrill);
    // In this drill a record belongs to a player and an opener together, so the figures appear
    // only on the openers panel.
    EXPECT_THAT(Figures("CO"), Each(""));
    Tap(Seat("CO"));
    EXPECT_THAT(Figures("UTG"), ElementsAre("3", "66%", "100%"));
    EXPECT_EQ(Showing("Trophy/Trophy_1"), "HJ");
}

TEST_F(TitleSeats, CustomOpeningRangesGoBySeatName) {
    UserData::SetRangeSourceSetting(RangeSource::original2);
    for (const int position : {2, 3, 4}) SaveRange({2, RangeType::open, position});
    SaveRange({2, RangeType::open, 6}, {"72o"}, {{"KK", 30}});
    // BTN is saved for the first custom source only, while the second is in use, so it must still
    // count as not made.
    SaveRange({1, RangeType::open, 1});
    Open(Menu::openingDrill);
    EXPECT_EQ(Tappable(), "CO HJ UTG SB");
    EXPECT_EQ(Showing("Uncreated"), "BTN BB");

    Tap(Tab(3));
    // SB is number 3 at this table, but its range is the one saved under 6, its number at a full
    // table. Looking under 3 would find the range of HJ.
    EXPECT_EQ(Tappable(), "SB");
    EXPECT_EQ(WithRange(), "SB");
    Tap("PositionSelect/SB/ViewRange/ClickTarget");
    EXPECT_EQ(Cell("72o/Masu").GetColor(), (Color{0.95f, 0.5f, 0.2f}));
    // A hand that is always played colours the whole cell and needs no second bar. KK was saved
    // with 30, so its cell stays grey under a bar of 0.3 of the width.
    EXPECT_EQ(Cell("72o/Masu2").Scale().x, 0);
    EXPECT_EQ(Cell("KK/Masu").GetColor(), Color::Grey(0.42f));
    EXPECT_FLOAT_EQ(Cell("KK/Masu2").Scale().x, 0.3f);

    SaveRange({2, RangeType::open, 1});
    Open(Menu::ringGame);
    // With BTN no range of an opening seat is missing any more, so Unfixed is offered as well. BB
    // has no opening range and stays out.
    EXPECT_EQ(Tappable(), "Unfixed BTN CO HJ UTG SB");
}

TEST_F(TitleSeats, AnUnfixedThreeBetSeatNeedsEveryCustomRange) {
    UserData::SetRangeSourceSetting(RangeSource::original1);
    // The built-in table serves as the list of all pairs of player and opener. Every pair is saved
    // except BB against CO, numbers 5 and 2.
    for (const auto& [position, openers] : Setting3Bet::rangeLevel.at("AI").at(6)) {
        for (const auto& [opener, levels] : openers) {
            if (position != 5 || opener != 2) SaveRange({1, RangeType::threeBet, position, opener});
        }
    }
    Open(Menu::threeBetDrill);
    // BB can still be chosen, since its other openers have ranges, but Unfixed cannot, because it
    // might deal the missing pair.
    EXPECT_EQ(Tappable(), "BTN CO HJ BB SB");
    Tap(Seat("BB"));
    EXPECT_EQ(Tappable(), "BTN HJ UTG SB");
    EXPECT_EQ(Showing("Uncreated"), "CO");

    // The missing opener does not sit at a table of three.
    Tap("PositionSelect2/Button_Exit");
    Tap(Tab(3));
    Tap(Seat("BB"));
    EXPECT_EQ(Tappable(), "Unfixed BTN SB");

    SaveRange({1, RangeType::threeBet, 5, 2});
    Open(Menu::threeBetDrill);
    EXPECT_THAT(Tappable(), StartsWith("Unfixed"));
}

TEST_F(TitleSeats, ThePreviewShowsTheAnswerToThatOpenerAndCoversTheSeats) {
    Open(Menu::threeBetDrill);
    Tap(Seat("BB"));
    Tap("PositionSelect2/CO/ViewRange/ClickTarget");
    for (const auto& [hand, level] : Setting3Bet::GetRangeLevel(6, 5, 2, "AI")) {
        // The comparison works both ways: a call must have this green, and a hand of any other
        // level must not.
        EXPECT_EQ(Cell(hand + "/Masu").GetColor() == (Color{0.44f, 0.7f, 0.455f}), level == RangeLevel::Call)
            << hand;
    }
    // Cells are 38 apart, with x starting at 0 and y at -38. AKs in row 0, column 1 is at (38,
    // -38), and 22 in row 12, column 12 is at (12 × 38, -13 × 38), which is (456, -494).
    EXPECT_EQ(Cell("AKs").Position(), (Vec3{38, -38}));
    EXPECT_EQ(Cell("22").Position(), (Vec3{456, -494}));
    EXPECT_EQ(Tappable(), "");
    Tap("Popup_HandRange/Button_Exit");
    EXPECT_NE(Tappable(), "");
}

TEST_F(TitleSeats, ARangeButtonWithoutARangeDoesNothing) {
    // At this table Unfixed and BB have a range button that can be tapped although there is no
    // range behind it.
    Open(Menu::ringGame, 3);
    for (const std::string seat : {"Unfixed", "BB"}) {
        Tap("PositionSelect/" + seat + "/ViewRange/ClickTarget");
        EXPECT_FALSE(IsVisible("Popup_HandRange")) << seat;
        EXPECT_TRUE(IsVisible("PositionSelect")) << seat;
    }
}

}  // namespace
