/*
 * Gives the base class's run of a visit what is special to the three-bet drill, where a question
 * is a pair of seats, the player's and an opener's. PositionAfter and OpenersAt choose that pair,
 * RangeAt and ReviewPoolAt look it up in the three-bet book, and Street plays up to the player.
 * The answer then goes through Verdicts, SaveLog and CheckTrophy, which rely on the base class
 * having set `spot`, dealt the cards and counted the answer.
 */
#include "training/PreFlop3BetTrainingMaster.h"

#include <fmt/core.h>

#include "ranges/Setting3Bet.h"
#include "store/UserData.h"
#include "training/DrillRules.h"
#include "training/SessionLog.h"
#include "training/Trophy.h"

void PreFlop3BetTrainingMaster::BeginVisit() {
    const auto byOpener = EmptyAnswersByPosition();
    result.clear();
    // Every seat gets every opener, even pairs that cannot come up, so that at() finds an entry
    // here and on the result screen instead of throwing. The result is static and keeps the last
    // visit until it is cleared here.
    for (int position = 1; position <= Setting::playerCount; ++position) result[position] = byOpener;
    SessionLog::StartNewSession_PreFlop3BetTraining();
}

int PreFlop3BetTrainingMaster::PositionAfter(int position) const {
    const int next =
        PokerTable::FixedButtonOr(DrillRules::NextThreeBetPosition(Setting::playerCount, position));
    // At three seats the button acts first; even when it is the fixed seat, the big blind plays.
    return Setting::playerCount == 3 && next == 1 ? 2 : next;
}

std::vector<int> PreFlop3BetTrainingMaster::OpenersAt(int position) const {
    if (fixOpenPlayerPosition != Setting::unfixed) return {fixOpenPlayerPosition};
    return DrillRules::OpenersBefore(Setting::playerCount, position);
}

Range PreFlop3BetTrainingMaster::RangeAt(Spot at) const {
    return Setting3Bet::GetRange(Setting::playerCount, at.position, at.openPlayerPosition,
                                 UserData::GetRangeSourceSetting());
}

HandPool PreFlop3BetTrainingMaster::ReviewPoolAt(Spot at) const {
    return Setting3Bet::GetIncorrectQuestionRange(Setting::playerCount, at.position, at.openPlayerPosition,
                                                  UserData::GetRangeSourceSetting());
}

Routine PreFlop3BetTrainingMaster::PreFlop() {
    Setting::SetNowBetAmount(Setting::bigBlind);
    co_await Street();
}

std::vector<bool>& PreFlop3BetTrainingMaster::Verdicts() {
    return result.at(spot.position).at(spot.openPlayerPosition).at(Hero().GetHandName());
}

void PreFlop3BetTrainingMaster::SaveLog(bool isCorrect) const {
    // Logs the seats as chosen on the title, not those of `spot`, so that hands played unfixed are
    // totalled as unfixed.
    SessionLog::SaveLog_PreFlop3BetTraining(Setting::playerCount, Setting::fixButtonPosition,
                                            fixOpenPlayerPosition, Hero(), isCorrect);
}

void PreFlop3BetTrainingMaster::CheckTrophy() const {
    Trophy::TrophyCheck_PreFlop3BetTrainingMaster(Setting::playerCount, Setting::fixButtonPosition,
                                                  fixOpenPlayerPosition, handCount, correctCount);
}

std::string PreFlop3BetTrainingMaster::Describe(ActionType answer) const {
    return fmt::format("{} {} → HERO {} {} {}", Setting::NameOfPosition(spot.openPlayerPosition),
                       WordFor(ActionType::Bet), Setting::NameOfPosition(spot.position), Hero().GetHandName(),
                       WordFor(answer));
}
