/*
 * Turns the counts of a visit into stored trophy levels. The two checks differ only in what a
 * trophy is kept under: the seat, or the seat and the opener, in both cases together with the
 * range source. Each reads the level stored so far and hands Award a function that saves a new
 * one. Award gets the earned level from NowRunningLevel and leaves the highest new one in
 * newlyWon, where the training panel finds it.
 */
#include "training/Trophy.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "base/Log.h"
#include "store/UserData.h"
#include "training/Score.h"

namespace {

// Stores the levels above the stored one up to the earned one, lowest first. With level 1 stored,
// 48 right out of 50 are 96%, so levels 2 and 3 are stored and newlyWon becomes 3.
void Award(const std::string& trophy, int storedLevel, int handCount, int correctCount,
           const std::function<void(int level)>& store) {
    if (handCount < Trophy::baseGameCount) return;
    const int earnedLevel = Trophy::NowRunningLevel(handCount, correctCount);
    for (const auto& [level, minimum] : Trophy::trophyScore) {
        if (level <= storedLevel || level > earnedLevel) continue;
        Log::Info(fmt::format("トロフィー獲得！ {} {}", trophy, level));
        store(level);
        // The maximum keeps a later, lower win from replacing a higher one.
        Trophy::newlyWon = std::max(Trophy::newlyWon, level);
    }
}

}  // namespace

void Trophy::TrophyCheck_PreFlopTraining(int playerCount, int positionNumber, int handCount,
                                         int correctCount) {
    const std::string source = UserData::GetRangeSourceSetting();
    Award(fmt::format("PreFlopTraining {} {}", playerCount, positionNumber),
          UserData::GetTrophyLevel_PreFlopTraining(playerCount, positionNumber, source), handCount,
          correctCount, [&](int level) {
              // Capturing by reference works because Award calls the function before it returns,
              // while these locals still exist.
              UserData::SetTrophyLevel_PreFlopTraining(playerCount, positionNumber, source, level);
          });
}

void Trophy::TrophyCheck_PreFlop3BetTrainingMaster(int playerCount, int positionNumber,
                                                   int openPlayerPosition, int handCount, int correctCount) {
    const std::string source = UserData::GetRangeSourceSetting();
    Award(
        fmt::format("PreFlop3BetTrainingMaster {} {} {}", playerCount, positionNumber, openPlayerPosition),
        UserData::GetTrophyLevel_PreFlop3BetTraining(playerCount, positionNumber, openPlayerPosition, source),
        handCount, correctCount, [&](int level) {
            UserData::SetTrophyLevel_PreFlop3BetTraining(playerCount, positionNumber, openPlayerPosition,
                                                         source, level);
        });
}

// The map runs from the lowest level up, so the last minimum that is met gives the highest level.
// 46 right out of 50 are 92%: 85 and 90 are met, 95 is not, and the result is 2.
int Trophy::NowRunningLevel(int handCount, int correctCount) {
    // Settled before the loop, so no percentage of zero answers is asked for.
    if (handCount == 0) return topLevel;
    int reached = 0;
    for (const auto& [level, minimum] : trophyScore) {
        if (PercentOf(correctCount, handCount) >= minimum) reached = level;
    }
    return reached;
}
