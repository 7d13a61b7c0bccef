/*
 * Checks the result screen, often against answers written straight into the drills' static results
 * instead of played. A test starts a drill, may fill the result, keyed by seat, then opener in the
 * three-bet drill, then hand, and only then opens the screen, which has to find the answers in
 * place. Row turns a row of seats into one string, so that a single comparison covers which seats
 * are shown and which can be tapped.
 */
#include "base/Clock.h"
#include "platform/ServerAddresses.h"
#include "platform/headless/Headless.h"
#include "training/DrillTest.h"
#include "training/PreFlop3BetTrainingMaster.h"
#include "training/PreFlopTrainingMaster.h"
#include "ui/Screens.h"

using namespace testing;

namespace {

const std::string right = "<color=#bb0000>〇</color>";
const std::string wrong = "<color=#0000ff>×</color>";

class ResultScreen : public DrillTest {
protected:
    void Open(const Choice& choice) {
        StartDrill(choice);
        ShowResult();
    }

    // The seats of a row that can be tapped, with the shown one in brackets: "BTN [CO] HJ".
    // A shown seat that cannot be tapped is "(CO)".
    std::string Row(const std::string& row) const {
        std::string seats;
        for (const std::string seat : {"BTN", "SB", "BB", "UTG", "HJ", "CO"}) {
            const bool isShown = IsVisible(row + "/" + seat + "/Selected");
            const bool isOffered = IsVisible(row + "/" + seat + "/ClickTarget");
            if (!isShown && !isOffered) continue;
            if (!seats.empty()) seats += " ";
            seats += !isShown ? seat : isOffered ? "[" + seat + "]" : "(" + seat + ")";
        }
        return seats;
    }
};

// Its 169 cells each hide the panel under them, though none is large.
TEST_F(ResultScreen, WholeFrameShadesAtMostOneAndAHalfDisplays) {
    StartDrill({});
    Play(30, 20);
    ShowResult();
    EXPECT_LE(App().Paint().ShadedArea(Camera::displaySize), 1.5);
}

// The verdicts run from newest to oldest, and the cell prints the older of its two first: {false,
// true, true} reads right, then wrong. The mistake of 72o is its oldest answer, so it neither
// shows nor shades the cell.
TEST_F(ResultScreen, ACellShowsItsTwoNewestAnswersAndTheTotalsCountThemAll) {
    StartDrill({});
    OpeningResult& result = PreFlopTrainingMaster::result;
    result[1]["AA"] = {false, true, true};
    result[1]["72o"] = {true, true, false};
    result[4]["K9o"] = {false};
    ShowResult();

    const auto cell = [&](const std::string& hand) {
        return std::pair(TextAt("Table/Parent/" + hand + "/Result"),
                         IsVisible("Table/Parent/" + hand + "/Shadow"));
    };
    EXPECT_THAT(cell("AA"), Pair(right + wrong, true));
    EXPECT_TRUE(IsVisible("Table/Parent/AA/ResultGround"));
    EXPECT_FALSE(IsVisible("Table/Parent/32o/ResultGround"));
    EXPECT_THAT(cell("72o"), Pair(right + right, false));
    EXPECT_THAT(cell("K9o"), Pair("", false));
    EXPECT_EQ(At("Table/Parent/K9o/Masu").GetColor(), (Color{0.95f, 0.5f, 0.2f}));

    Tap("Self/UTG/ClickTarget");
    EXPECT_THAT(cell("AA"), Pair("", false));
    EXPECT_THAT(cell("K9o"), Pair(wrong, true));
    EXPECT_EQ(At("Table/Parent/K9o/Masu").GetColor(), Color::Grey(0.42f));
    // The totals span both seats and the answers no cell shows: 3 + 3 + 1 = 7, of which 2 + 2 + 0
    // = 4 are right, and 4 / 7 is 57%.
    EXPECT_EQ(TextAt("Result/Text"), "7");
    EXPECT_EQ(TextAt("Result/Percentage"), "57%");
}

TEST_F(ResultScreen, AMixedHandShowsItsRaiseShareAsABar) {
    UseCustomButtonRange(R"({"baseAction":{"77":"C"},"raisePercent":{"77":"30"}})");
    Open({.position = 1});
    EXPECT_EQ(At("Table/Parent/77/Masu").GetColor(), (Color{0.44f, 0.7f, 0.455f}));
    EXPECT_FLOAT_EQ(At("Table/Parent/77/Masu2").Scale().x, 0.3f);
}

TEST_F(ResultScreen, TheShareGivesTheRankAndAMistakeOffersTheReview) {
    StartDrill({});
    // The ranks above the first start at 70, 80, 85, 90 and 95 percent; the cases sit on both
    // sides of each step.
    const std::pair<int, const char*> cases[] = {{69, "1"}, {70, "2"}, {79, "2"}, {80, "3"},
                                                 {84, "3"}, {85, "4"}, {89, "4"}, {90, "5"},
                                                 {94, "5"}, {95, "6"}, {100, "6"}};
    for (const auto& [share, rank] : cases) {
        std::vector<bool> verdicts(share, true);
        verdicts.resize(100, false);
        PreFlopTrainingMaster::result[2]["AA"] = verdicts;
        GoTo(Screens::trainingResult);
        EXPECT_THAT(ShownUnder("Rank"), ElementsAre("Glow", rank, "RankText")) << share;
        EXPECT_EQ(IsVisible("UI/IncorrectTraining"), share < 100);
    }
    EXPECT_EQ(TextAt("Rank/RankText"), "You are Predator level");
}

// An opening row lacks the big blind. A three-bet row lacks the first seat to act, UTG with six
// seats and the button with three, since nobody can have opened before it. An own seat fixed by
// the choice is shown but cannot be tapped; heads-up this holds for the one possible opener too.
TEST_F(ResultScreen, TheRowsOfferTheSeatsOfTheVisit) {
    const struct {
        Choice choice;
        const char *self, *opponent;
    } cases[] = {
        {{false, 6, 0}, "[BTN] SB UTG HJ CO", ""},
        {{false, 3, 0}, "[BTN] SB", ""},
        {{false, 6, 3}, "(HJ)", ""},
        {{false, 2, 1}, "(BTN)", ""},
        {{true, 6, 0, 0}, "[BTN] SB BB HJ CO", "UTG HJ [CO]"},
        {{true, 6, 5, 3}, "(BB)", "[HJ]"},
        {{true, 3, 0, 0}, "SB [BB]", "[BTN] SB"},
        {{true, 3, 2, 3}, "(BB)", "BTN [SB]"},
        {{true, 2, 2, 0}, "(BB)", "(BTN)"},
    };
    for (const auto& [choice, self, opponent] : cases) {
        Open(choice);
        EXPECT_EQ(Row("Self"), self);
        EXPECT_EQ(Row("Opponent"), opponent) << self;
    }
}

TEST_F(ResultScreen, TheOpenerMovesToOneThatActsBeforeTheShownSeat) {
    StartDrill({.isThreeBet = true});
    // Seat 5 is the big blind, and 6 the small blind as its opener, so the mark belongs to that
    // pair alone.
    PreFlop3BetTrainingMaster::result[5][6]["AA"] = {true};
    ShowResult();
    Tap("Self/BB/ClickTarget");
    EXPECT_EQ(Row("Opponent"), "BTN SB UTG HJ [CO]");
    Tap("Opponent/SB/ClickTarget");
    EXPECT_EQ(TextAt("Table/Parent/AA/Result"), right);
    // The small blind cannot open against itself, and the button acts after CO. Each time the
    // opener moves to the seat just before the shown one.
    Tap("Self/SB/ClickTarget");
    EXPECT_EQ(Row("Opponent"), "[BTN] UTG HJ CO");
    Tap("Self/CO/ClickTarget");
    EXPECT_EQ(Row("Opponent"), "UTG [HJ]");
    EXPECT_THAT(ShownUnder("Position2"), ElementsAre("UTG", "HJ"));
}

TEST_F(ResultScreen, OfTwoWaysOutWithinOneFadeTheFirstCounts) {
    const auto tapBoth = [&](const char* first, const char* second) {
        // A second lets the screen settle; TapNow then sends the second tap without waiting, while
        // the first is still fading the screen out.
        RunFor(1);
        Tap(first);
        TapNow(second);
        RunFor(2);
    };
    const char *review = "UI/IncorrectTraining/ClickTarget", *back = "UI/Right/Button_Exit/ClickTarget";

    StartDrill({});
    Play(false);
    ShowResult();
    tapBoth(review, back);
    AwaitScreen(Screens::training);
    Play(false);
    ShowResult();
    tapBoth(back, review);
    AwaitScreen(Screens::title);
    EXPECT_FALSE(PreFlopTrainingMaster::isIncorrectTrainingMode);

    StartDrill({});
    tapBoth("UI/Right/Button_Exit", "UI/Right/Button_Result");
    AwaitScreen(Screens::title);
}

TEST_F(ResultScreen, TheSponsorRunsUntilTheEndOfJuly2023) {
    // The first moment after the end hides the banner; the last second before it still shows it.
    Clock::Set({2023, 8, 1});
    Open({});
    EXPECT_FALSE(IsVisible("UI/BelvaneBanner"));

    Clock::Set({2023, 7, 31, 23, 59, 59});
    Open({});
    Tap("UI/BelvaneBanner/ClickTarget");
    EXPECT_THAT(Headless::openedUrls, ElementsAre(ServerAddresses::current.sponsor));
    Tap("UI/Right/Button_Exit/ClickTarget");
    AwaitScreen(Screens::title);
}

}  // namespace
