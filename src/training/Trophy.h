// The trophy rule: after enough answers in one visit, the share of right ones earns a level for good.
#pragma once

#include <map>

class Trophy {
public:
    Trophy() = delete;

    static constexpr int baseGameCount = 50;
    static constexpr int topLevel = 4;
    // The least percentage of right answers, by level.
    static inline const std::map<int, int> trophyScore = {{1, 85}, {2, 90}, {3, 95}, {topLevel, 100}};

    // The highest level newly won in this visit, or 0. It is Layout_PreFlopTrainingResult::getTrophy.
    static inline int newlyWon = 0;

    // Store every level that the counts have earned. Seat and opener are those chosen on the title.
    static void TrophyCheck_PreFlopTraining(int playerCount, int positionNumber, int handCount,
                                            int correctCount);
    static void TrophyCheck_PreFlop3BetTrainingMaster(int playerCount, int positionNumber,
                                                      int openPlayerPosition, int handCount,
                                                      int correctCount);

    // The level that this pace would earn, or 0. A visit starts at the top.
    static int NowRunningLevel(int handCount, int correctCount);
};
