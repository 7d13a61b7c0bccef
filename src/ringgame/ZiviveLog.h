// Writes the ring game's running hand as hand-history text, and saves it when its last pot is paid.
// Other programs read this text, so its wording is fixed and its amounts are always in chips.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class ZiviveLog {
public:
    ZiviveLog() = delete;

    // A session is one visit to the table, and has a log file of its own.
    static void NewSession();

    // Before the blinds, while the stacks are whole.
    static void NewGame();
    static void Blind(int smallBlindPlayer, int bigBlindPlayer);
    static void PreFlop();
    static void Flop();
    static void Turn();
    static void River();

    // "folds", "checks", "calls" the level, "bets" an amount, or "raises" from the level to `chipCount2`.
    static void PlayerAction(int playerNumber, std::string_view action, int chipCount = 0,
                             int chipCount2 = 0);
    static void ShowHand(int playerNumber);

    // The only seat left takes everything.
    static void GetPot(int playerNumber);
    // One pot of a showdown.
    static void GetPot(const std::vector<int>& winnerList, int potValue, bool isLastPot);

private:
    static void AddLine(const std::string& line);
    static void Save();

    static inline std::string sessionId;
    static inline std::string handId;
    static inline std::string ziviveLog;
};
