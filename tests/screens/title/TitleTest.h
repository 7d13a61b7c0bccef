// The taps and the saved data that the title's tests share.
#pragma once

#include "driver/TitleSteps.h"
#include "ringgame/PokerPlayer.h"
#include "store/UserData.h"
#include "support/AppTest.h"
#include "support/SaveRange.h"
#include "training/SessionLog.h"

namespace Menu {
inline constexpr const char* ringGame = "Top/ButtonTraining/ClickTarget";
inline constexpr const char* openingDrill = "Top/ButtonPreFlopTraining/ClickTarget";
inline constexpr const char* threeBetDrill = "Top/ButtonPreFlop3BetTraining/ClickTarget";
}  // namespace Menu

using TitleSteps::Tab;

inline std::string Seat(const std::string& name) {
    return "PositionSelect/" + name + "/ClickTarget";
}

// One visit to each drill at a full table, with these verdicts.
inline void LogSessions(int position, int opener, const std::vector<bool>& verdicts) {
    PokerPlayer hero;
    hero.hand = {{1, "s"}, {13, "d"}};
    SessionLog::StartNewSession_PreFlopTraining();
    for (const bool isRight : verdicts) SessionLog::SaveLog_PreFlopTraining(6, position, hero, isRight);
    SessionLog::StartNewSession_PreFlop3BetTraining();
    for (const bool isRight : verdicts)
        SessionLog::SaveLog_PreFlop3BetTraining(6, position, opener, hero, isRight);
}
