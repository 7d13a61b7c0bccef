// The computer opponent of the ring game. It reads the running hand from GameMaster and remembers nothing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "cards/Holdem.h"

// A decision. The opponent names only the kind of action, and leaves the size of a bet to its seat.
struct PlayerAction {
    Holdem::ActionType actionType = Holdem::ActionType::Thinking;
    int betAmount = 0;
};

class HoldemAI {
public:
    HoldemAI() = delete;

    // By a score for the hand, the number of bets so far and the distance from the button.
    static PlayerAction PreFlop(int playerId, const std::vector<Card>& hand, int nowBettingAmount);

    // By the seat's place beside the last street's raiser, its draws and its hand, and a little by chance.
    static PlayerAction Flop(int playerId, const std::vector<Card>& hand, int nowBettingAmount);
    static PlayerAction Turn(int playerId, const std::vector<Card>& hand, int nowBettingAmount);
    static PlayerAction River(int playerId, const std::vector<Card>& hand, int nowBettingAmount);

private:
    // By card numbers, the higher card first: "1-13s" for AKs, "10-9" for T9o.
    static std::string GetHandName(Card card1, Card card2);

    // From 0 to 100, by hand name.
    static const std::map<std::string, int> PreFlopRangeScore;
};
