/*
 * Keeps one log per drill in memory, adds each answer to it and passes its whole text on to be
 * saved. Initialize has to load the logs first, and a session has to be started before answers are
 * added to it. Totals are not stored but worked out from a log on each request: Selection filters
 * the answers and picks their key, and the two totalling functions differ in which sessions may
 * contribute to a key.
 */
#include "training/SessionLog.h"

#include <optional>

#include "base/Clock.h"
#include "base/NewId.h"
#include "ringgame/PokerPlayer.h"
#include "store/UserData.h"

namespace {

using Totals = SessionLog::Totals;

// The answers that a seat screen asks about.
struct Selection {
    int playerCount;
    std::optional<int> ownSeat;  // with it they are told apart by opener, without it by seat

    void AddTo(Totals& totals, const DrillLog::Answers& answers) const {
        for (const DrillLog::Answer& answer : answers) {
            if (answer.playerCount != playerCount || (ownSeat && answer.position != *ownSeat)) continue;
            const int key = ownSeat ? answer.opener : answer.position;
            // Key 0 stands for an unfixed choice. Keys above the table's size are dropped, so the
            // totals for 3 players hold 0 to 3 at most.
            if (key >= 0 && key <= playerCount) totals[key].Add(answer.isCorrect);
        }
    }
};

Totals TotalAll(const DrillLog& log, const Selection& selection) {
    Totals totals;
    // Seats never played get a score of 0 of 0 rather than no entry.
    for (int key = 0; key <= selection.playerCount; ++key) totals[key] = {};
    for (const auto& [id, answers] : log.Sessions()) selection.AddTo(totals, answers);
    return totals;
}

Totals TotalNewest(const DrillLog& log, const Selection& selection) {
    Totals totals;
    // Walks from the last session to the first, which is newest first only as long as the log
    // keeps them in order of their start.
    for (auto session = log.Sessions().rbegin(); session != log.Sessions().rend(); ++session) {
        Totals ofSession;
        selection.AddTo(ofSession, session->second);
        // If the newest session has 3 of 4 for key 2, and an older one has 9 of 10 for key 2 and 5
        // of 5 for key 0, the totals are 3 of 4 for key 2 and 5 of 5 for key 0.
        totals.merge(ofSession);  // a key stays with the newer session
    }
    return totals;
}

HandLogBase MakeAnswer(int playerCount, int position, int opener, const PokerPlayer& pokerPlayer,
                       bool isCorrect) {
    return {.playerCount = playerCount,
            .hand1Name = pokerPlayer.hand.at(0).name(),
            .hand2Name = pokerPlayer.hand.at(1).name(),
            .isCorrect = isCorrect,
            .position = position,
            .extraInt1 = opener};
}

}  // namespace

void SessionLog::Initialize() {
    // The save calls ask for the range source again and save under it, so without a reload after a
    // change the answers of one source would be saved as another's.
    const std::string source = UserData::GetRangeSourceSetting();
    sessionLog_PreFlopTraining = DrillLog::Read(UserData::SessionLogFile_PreFlopTraining(source),
                                                UserData::GetSessionLog_PreFlopTraining(source));
    sessionLog_PreFlop3BetTraining = DrillLog::Read(UserData::SessionLogFile_PreFlop3BetTraining(source),
                                                    UserData::GetSessionLog_PreFlop3BetTraining(source));
}

void SessionLog::StartNewSession(DrillLog& log) {
    // A refused id is replaced by a new one until the log accepts it.
    do {
        sessionId = NewId(Clock::Now());
    } while (!log.AddSession(sessionId));
}

void SessionLog::StartNewSession_PreFlopTraining() {
    StartNewSession(sessionLog_PreFlopTraining);
}

void SessionLog::StartNewSession_PreFlop3BetTraining() {
    StartNewSession(sessionLog_PreFlop3BetTraining);
}

void SessionLog::SaveLog_PreFlopTraining(int playerCount, int fixPositionNumber,
                                         const PokerPlayer& pokerPlayer, bool isCorrect) {
    DrillLog& log = sessionLog_PreFlopTraining;
    log.AddAnswer(MakeAnswer(playerCount, fixPositionNumber, /*opener=*/0, pokerPlayer, isCorrect));
    UserData::SaveSessionLog_PreFlopTraining(UserData::GetRangeSourceSetting(), log.Text());
}

void SessionLog::SaveLog_PreFlop3BetTraining(int playerCount, int fixPositionNumber, int fixOpenPlayer,
                                             const PokerPlayer& pokerPlayer, bool isCorrect) {
    DrillLog& log = sessionLog_PreFlop3BetTraining;
    log.AddAnswer(MakeAnswer(playerCount, fixPositionNumber, fixOpenPlayer, pokerPlayer, isCorrect));
    UserData::SaveSessionLog_PreFlop3BetTraining(UserData::GetRangeSourceSetting(), log.Text());
}

Totals SessionLog::TotallingLog_PreFlopTraining(int playerCount) {
    return TotalAll(sessionLog_PreFlopTraining, {playerCount});
}

Totals SessionLog::TotallingLog_PreFlop3BetTraining(int playerCount, int fixPositionNumber) {
    // A seat of 0 still fills the optional, so unfixed play is a group of its own here and not a
    // total over all seats.
    return TotalAll(sessionLog_PreFlop3BetTraining, {playerCount, fixPositionNumber});
}

Totals SessionLog::TotallingLatestLog_PreFlopTraining(int playerCount) {
    return TotalNewest(sessionLog_PreFlopTraining, {playerCount});
}

Totals SessionLog::TotallingLatestLog_PreFlop3BetTraining(int playerCount, int fixPositionNumber) {
    return TotalNewest(sessionLog_PreFlop3BetTraining, {playerCount, fixPositionNumber});
}
