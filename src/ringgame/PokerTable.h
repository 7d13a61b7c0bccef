// What the ring game and the drills do alike: seating, the button, the blinds and the pot display.
// `screen` is the root of a template built on the pieces of Layout/Shared/Table.json.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ringgame/PokerPlayer.h"

namespace PokerTable {

// By seat, from 1 to Setting::playerCount.
using Players = std::map<int, Handle<PokerPlayer>>;

struct Blinds {
    int smallBlindPlayer = 0;
    int bigBlindPlayer = 0;
};

// The next seat clockwise; seat 1 also comes after 0.
int SeatAfter(int seat);
// Every seat once, clockwise from `first`.
std::vector<int> SeatsFrom(int first);

// Seats Setting::playerCount players with full stacks, hides the pot, and takes the button off the table so
// that its first move is to seat 1.
Players SeatPlayers(Node& screen);
void ResetStacks(const Players& players);

// Where the button goes next: to the position that the player fixed, or else to `rotatedSeat`.
int FixedButtonOr(int rotatedSeat);
// Empties the pot, puts the button on `buttonSeat` and readies every seat for a new hand.
void ReadyHand(Node& screen, const Players& players, int buttonSeat);
Blinds PostBlinds(const Players& players);

// The pots and the bets of the running street together.
int ChipsOnTable(const Players& players);
void ShowPot(Node& screen, const std::string& amount);

}  // namespace PokerTable
