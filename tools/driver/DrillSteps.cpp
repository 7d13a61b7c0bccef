#include "driver/DrillSteps.h"

#include <fmt/core.h>

#include "driver/TitleSteps.h"
#include "ranges/Setting.h"
#include "ringgame/PokerPlayer.h"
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
    if (choice.isThreeBet) TitleSteps::ChooseOpener(driver, choice.seats, choice.opener);
    driver.AwaitScreen(Screens::training);
}

DrillSteps::Question DrillSteps::AwaitQuestion(Driver& driver) {
    const Node& face = driver.At(ButtonOf(ActionType::Fold) + "/ButtonBase");
    driver.RunUntil([&] { return face.IsActive() && face.GetColor() == Color::White(); }, "a question");

    Question question{.position = Setting::PositionOfSeat(heroSeat),
                      .hand = SeatAt(driver, heroSeat).Get<PokerPlayer>().GetHandName()};
    for (int seat = 1; seat <= Setting::playerCount; ++seat) {
        if (SeatAt(driver, seat).Find("Action/Icon_Raise").IsShown())
            question.opener = Setting::PositionOfSeat(seat);
    }
    return question;
}

void DrillSteps::Answer(Driver& driver, ActionType answer) {
    AwaitQuestion(driver);
    driver.Tap(ButtonOf(answer) + "/ClickTarget");
}
