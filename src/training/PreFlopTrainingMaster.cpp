/*
 * Fits the opening drill to the base class's run of a visit: a question is the player's seat
 * alone, and the opener in `spot` plays no part in the lookups. After a short wait Street folds
 * the seats that act before the player. The verdicts land in a static result that outlives the
 * drill, for the result screen to read.
 */
#include "training/PreFlopTrainingMaster.h"

#include <fmt/core.h>

#include "store/UserData.h"
#include "training/DrillRules.h"
#include "training/SessionLog.h"
#include "training/Trophy.h"

void PreFlopTrainingMaster::BeginVisit() {
    // Replaces the last visit's verdicts with an empty list for each seat and hand, so that at()
    // in Verdicts finds an entry.
    result = EmptyAnswersByPosition();
    SessionLog::StartNewSession_PreFlopTraining();
}

int PreFlopTrainingMaster::PositionAfter(int position) const {
    return PokerTable::FixedButtonOr(DrillRules::NextOpeningPosition(Setting::playerCount, position));
}

Range PreFlopTrainingMaster::RangeAt(Spot at) const {
    return Setting::GetRange(Setting::playerCount, at.position, UserData::GetRangeSourceSetting());
}

HandPool PreFlopTrainingMaster::ReviewPoolAt(Spot at) const {
    return Setting::GetIncorrectQuestionRange(Setting::playerCount, at.position,
                                              UserData::GetRangeSourceSetting());
}

Routine PreFlopTrainingMaster::PreFlop() {
    constexpr float secondsAfterDeal = 0.3f;
    // This wait holds at every speed, whereas the beats in Pause are skipped unless the speed is
    // normal.
    co_await Wait(secondsAfterDeal);
    co_await Street();
}

std::vector<bool>& PreFlopTrainingMaster::Verdicts() {
    return result.at(spot.position).at(Hero().GetHandName());
}

void PreFlopTrainingMaster::SaveLog(bool isCorrect) const {
    SessionLog::SaveLog_PreFlopTraining(Setting::playerCount, Setting::fixButtonPosition, Hero(), isCorrect);
}

void PreFlopTrainingMaster::CheckTrophy() const {
    Trophy::TrophyCheck_PreFlopTraining(Setting::playerCount, Setting::fixButtonPosition, handCount,
                                        correctCount);
}

std::string PreFlopTrainingMaster::Describe(ActionType answer) const {
    return fmt::format("{} {} / HERO {}", Setting::NameOfPosition(spot.position), WordFor(answer),
                       Hero().GetHandName());
}
