// The taps and the saved data that the title's tests share.
#pragma once

#include "ranges/OriginalRange.h"
#include "ringgame/PokerPlayer.h"
#include "store/UserData.h"
#include "support/AppTest.h"
#include "training/SessionLog.h"

namespace Menu {
inline constexpr const char* ringGame = "Top/ButtonTraining/ClickTarget";
inline constexpr const char* openingDrill = "Top/ButtonPreFlopTraining/ClickTarget";
inline constexpr const char* threeBetDrill = "Top/ButtonPreFlop3BetTraining/ClickTarget";
}  // namespace Menu

inline std::string Tab(int playerCount) {
    const std::string name = playerCount == 2 ? "HU" : std::to_string(playerCount) + "Max";
    return "PositionSelect/PlayerCount/" + name + "/Tab_Off/ClickTarget";
}

inline std::string Seat(const std::string& name) {
    return "PositionSelect/" + name + "/ClickTarget";
}

// A custom range that raises these hands and folds the rest.
inline void SaveRange(const RangeSlot& slot, const std::vector<std::string>& raises = {"AA"},
                      const RangePercentages& percentages = {}) {
    ByHand<std::string> actions;
    for (const std::string& hand : raises) actions[hand] = BaseAction::raise;
    const auto saved = OriginalRange::MakingDataToSaveData(slot, actions, percentages);
    UserData::SetOriginalRange(saved.key, saved.data);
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
