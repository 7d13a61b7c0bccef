/*
 * Checks which trophy level a share of right answers earns, and that a lower one leaves the stored
 * level in place.
 */
#include "store/UserData.h"
#include "support/DataTest.h"
#include "training/Trophy.h"

using namespace testing;

namespace {

using TrophyTest = DataTest;

TEST_F(TrophyTest, TheShareOfRightAnswersEarnsALevelFromFiftyAnswersOn) {
    // 45 of 53, or 84.9%, is not rounded up to the 85% of level 1. Each case has its own seat, so
    // no stored level affects the next.
    const struct {
        int answers, right, level;
    } cases[] = {{49, 49, 0}, {50, 42, 0}, {53, 45, 0}, {60, 51, 1}, {50, 45, 2}, {50, 48, 3}, {50, 50, 4}};
    int seat = 0;
    for (const auto& [answers, right, level] : cases) {
        Trophy::TrophyCheck_PreFlopTraining(6, seat, answers, right);
        EXPECT_EQ(UserData::GetTrophyLevel_PreFlopTraining(6, seat++, "AI"), level)
            << right << "/" << answers;
    }
}

TEST_F(TrophyTest, OnlyLevelsAboveTheStoredOneAreWon) {
    UserData::SetTrophyLevel_PreFlop3BetTraining(6, 5, 4, "AI", 2);
    // 86% earns only level 1, below the stored 2. Fifty of fifty then wins 3 and 4, each logged,
    // and newlyWon keeps the higher.
    Trophy::TrophyCheck_PreFlop3BetTrainingMaster(6, 5, 4, 50, 43);
    EXPECT_EQ(Trophy::newlyWon, 0);

    Trophy::TrophyCheck_PreFlop3BetTrainingMaster(6, 5, 4, 50, 50);
    EXPECT_EQ(Trophy::newlyWon, 4);
    EXPECT_EQ(UserData::GetTrophyLevel_PreFlop3BetTraining(6, 5, 4, "AI"), 4);
    EXPECT_THAT(TakeInfos(), ElementsAre("トロフィー獲得！ PreFlop3BetTrainingMaster 6 5 4 3",
                                         "トロフィー獲得！ PreFlop3BetTrainingMaster 6 5 4 4"));
}

}  // namespace
