/*
 * Drives the ring game through the paths of its action panel. Start goes through the title's seat
 * choice, picks a hand and waits for the table; after that each action is a tap on a panel button,
 * with the knob dragged first where the bet needs a size. PlayHands repeats random actions and
 * reads the table's own counter of finished hands to know when one is over, so it needs the game
 * screen to be open already.
 */
#include "driver/RingSteps.h"

#include <array>

#include "base/Random.h"
#include "driver/TitleSteps.h"
#include "ranges/HandGrid.h"
#include "ui/Screens.h"

namespace {

// Further than the knob's track is long.
constexpr int wholeTrack = 260;

constexpr std::array quickBets = {"Green", "Orange", "Red"};

bool IsPlayersTurn(const Driver& driver) {
    return driver.CanTap(RingSteps::Panel("ButtonLeft/ClickTarget"));
}

// std::stoi throws if the text does not start with a number, so this works only at the table.
int FinishedHands(const Driver& driver) {
    return std::stoi(driver.At("UI/Left/Data/Text").Text());
}

// Calls are the likeliest, so that many hands see the later streets.
void ActAtRandom(Driver& driver) {
    using namespace RingSteps;
    // Of ten draws two fold, one makes a quick bet, one drags the knob, one goes all in and the
    // other five call.
    switch (Random::Range(0, 10)) {
        case 0:
        case 1: return Fold(driver);
        case 2: QuickBet(driver, Random::Pick(quickBets)); return Bet(driver);
        // Up to a quarter of the track, 260 / 4 = 65, which keeps these bets apart from the all-in
        // drag.
        case 3: DragKnob(driver, static_cast<float>(Random::Range(0, wholeTrack / 4))); return Bet(driver);
        case 4: return GoAllIn(driver);
        default: return Call(driver);
    }
}

}  // namespace

void RingSteps::Start(Driver& driver, int seats, int position) {
    TitleSteps::ChooseSeat(driver, "ButtonTraining", seats, position);
    const std::string suitedness = Random::Range(0, 2) == 0 ? "Suited" : "OffSuit";
    const std::string unchosen = "HandSelect/SelectHandButton" + suitedness + "_Off";
    // The "_Off" picture shows only while this choice is not the active one; otherwise there is
    // nothing to tap.
    if (driver.IsVisible(unchosen)) driver.Tap(unchosen);
    for (int card = 0; card < 2; ++card)
        driver.Tap(std::string("HandSelect/Button_") + Random::Pick(HandGrid::ranks));
    driver.Tap("Confirm/ConfirmImageButtonStart");
    driver.AwaitScreen(Screens::game);
}

std::string RingSteps::Panel(const std::string& path) {
    return "UI/Right/Bet/" + path;
}

void RingSteps::AwaitTurn(Driver& driver) {
    driver.RunUntil([&] { return IsPlayersTurn(driver); }, "the player's turn");
}

void RingSteps::Fold(Driver& driver) {
    driver.Tap(Panel("ButtonLeft/ClickTarget"));
}

void RingSteps::Call(Driver& driver) {
    driver.Tap(Panel("ButtonCenter/ClickTarget"));
}

void RingSteps::Bet(Driver& driver) {
    driver.Tap(Panel("ButtonRight/ClickTarget"));
}

void RingSteps::QuickBet(Driver& driver, const std::string& colour) {
    driver.Tap(Panel("Button" + colour + "/ClickTarget"));
}

void RingSteps::DragKnob(Driver& driver, float distance) {
    const std::string knob = Panel("Slider/BetSlider");
    // The drag goes to points, not to a path, so the knob has to be tappable before its centre is
    // read.
    driver.RunUntil([&] { return driver.CanTap(knob); }, knob);
    driver.Drag(driver.CentreOf(knob), driver.CentreOf(knob) + Vec2{distance, 0});
}

void RingSteps::GoAllIn(Driver& driver) {
    // The distance exceeds the track, so the knob ends at its far end wherever it started.
    DragKnob(driver, wholeTrack);
    Bet(driver);
}

void RingSteps::PlayHands(Driver& driver, int count) {
    for (int hand = 0; hand < count; ++hand) {
        // `before` is read once, when the lambda is made, and so holds the count at the start of
        // this hand.
        const auto isOver = [&driver, before = FinishedHands(driver)] {
            return FinishedHands(driver) > before;
        };
        while (!isOver()) {
            // The hand may end without another decision, for instance after a fold, so waiting for
            // the turn alone could last into the next hand.
            driver.RunUntil([&] { return isOver() || IsPlayersTurn(driver); }, "the hand to go on");
            if (!isOver()) ActAtRandom(driver);
        }
    }
}
