/*
 * Plays a drill through a Driver: Start leads from the title to the training screen, and Answer
 * then waits for lit buttons and taps one. A question is read from the seats on the table, while
 * their positions and the table's size come from Setting. RightAnswer looks that question up in
 * the ranges the user has selected, so a caller can await a question, work out its answer and pass
 * it to Answer.
 */
#include "driver/DrillSteps.h"

#include <fmt/core.h>

#include "driver/TitleSteps.h"
#include "ranges/Setting.h"
#include "ranges/Setting3Bet.h"
#include "ringgame/PokerPlayer.h"
#include "store/UserData.h"
#include "ui/Screens.h"

using ActionType = Holdem::ActionType;

namespace {

std::string ButtonOf(ActionType answer) {
    return fmt::format("UI/Right/Bet/Button{}", answer == ActionType::Fold   ? "Left"
                                                : answer == ActionType::Call ? "Center"
                                                                             : "Right");
}

Node& SeatAt(const Driver& driver, int seat) {
    return driver.At(fmt::format("Player/Parent/Seat{}", seat));
}

}  // namespace

void DrillSteps::Start(Driver& driver, const Choice& choice) {
    TitleSteps::ChooseSeat(driver, choice.isThreeBet ? "ButtonPreFlop3BetTraining" : "ButtonPreFlopTraining",
                           choice.seats, choice.position);
    // The opener is asked for after the seat, and in the three-bet drill alone; otherwise
    // choice.opener is ignored.
    if (choice.isThreeBet) TitleSteps::ChooseOpener(driver, choice.seats, choice.opener);
    driver.AwaitScreen(Screens::training);
}

bool DrillSteps::IsAsking(const Driver& driver) {
    const Node& face = driver.At(ButtonOf(ActionType::Fold) + "/ButtonBase");
    // The Fold button stands for all three: an active face in plain white counts as lit.
    return face.IsActive() && face.GetColor() == Color::White();
}

DrillSteps::Question DrillSteps::AwaitQuestion(Driver& driver) {
    driver.RunUntil([&] { return IsAsking(driver); }, "a question");

    Question question{.position = Setting::PositionOfSeat(heroSeat),
                      .hand = SeatAt(driver, heroSeat).Get<PokerPlayer>().GetHandName()};
    // Seats count from 1. With no raise icon shown, opener keeps its 0, which RightAnswer takes as
    // the opening drill.
    for (int seat = 1; seat <= Setting::playerCount; ++seat) {
        if (SeatAt(driver, seat).Find("Action/Icon_Raise").IsShown())
            question.opener = Setting::PositionOfSeat(seat);
    }
    return question;
}

ActionType DrillSteps::RightAnswer(const Question& question) {
    // Binds by the order of the fields in Question. Position and opener are both int, so swapping
    // them there would compile and look up the wrong range.
    const auto& [position, opener, hand] = question;
    const std::string source = UserData::GetRangeSourceSetting();
    const Range range = opener == 0 ? Setting::GetRange(Setting::playerCount, position, source)
                                    : Setting3Bet::GetRange(Setting::playerCount, position, opener, source);
    const RangeLevel level = range.At(hand).level;
    if (level == RangeLevel::Fold) return ActionType::Fold;
    // Any level other than Fold and Call is answered with a raise.
    return level == RangeLevel::Call ? ActionType::Call : ActionType::Bet;
}

void DrillSteps::Answer(Driver& driver, ActionType answer) {
    // Returns at once if the buttons are already lit, so awaiting the question beforehand does no
    // harm.
    AwaitQuestion(driver);
    driver.Tap(ButtonOf(answer) + "/ClickTarget");
}
