// Every answer given in the two drills, by session: saved after each answer, and totalled for the seat
// screens.
#pragma once

#include <map>
#include <string>

#include "training/DrillLog.h"
#include "training/Score.h"

class PokerPlayer;

// A session is one visit to a drill. Seats and openers are those chosen on the title, 0 for "Unfixed".
class SessionLog {
public:
    // By seat in the opening drill, by opener in the three-bet drill.
    using Totals = std::map<int, Score>;

    SessionLog() = delete;

    // Loads the logs of the current range source; to be run again whenever that changes.
    static void Initialize();

    static void StartNewSession_PreFlopTraining();
    static void StartNewSession_PreFlop3BetTraining();

    // Add an answer to the session under way and write the drill's file.
    static void SaveLog_PreFlopTraining(int playerCount, int fixPositionNumber,
                                        const PokerPlayer& pokerPlayer, bool isCorrect);
    static void SaveLog_PreFlop3BetTraining(int playerCount, int fixPositionNumber, int fixOpenPlayer,
                                            const PokerPlayer& pokerPlayer, bool isCorrect);

    // Over all sessions, with every key from 0 to `playerCount`.
    static Totals TotallingLog_PreFlopTraining(int playerCount);
    static Totals TotallingLog_PreFlop3BetTraining(int playerCount, int fixPositionNumber);

    // For each key that has answers, those of its newest session.
    static Totals TotallingLatestLog_PreFlopTraining(int playerCount);
    static Totals TotallingLatestLog_PreFlop3BetTraining(int playerCount, int fixPositionNumber);

private:
    static void StartNewSession(DrillLog& log);

    static inline std::string sessionId;
    static inline DrillLog sessionLog_PreFlopTraining;
    static inline DrillLog sessionLog_PreFlop3BetTraining;
};
