// The rules of the drills, apart from the scene: whose turn it is to be asked, what is asked, what is right.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "cards/Holdem.h"
#include "ranges/Range.h"

namespace DrillRules {

// The position that each drill leaves out. When everyone folds to the big blind, it has won without a
// decision; and nobody can have raised before the first to act.
int NeverOpens(int playerCount);
int NeverFacesARaise(int playerCount);

// The position after `position` in a visit that rotates; such a visit starts from 0.
int NextOpeningPosition(int playerCount, int position);
int NextThreeBetPosition(int playerCount, int position);

// The positions that act before `position`, and so may have opened.
std::vector<int> OpenersBefore(int playerCount, int position);

// A hand to play or a hand to fold, at even odds, from a pool that is not empty. The hand joins `asked`, and
// does not come again until one of the two kinds has run out.
std::string DrawHand(const HandPool& pool, const Range& range, HandPool& asked);

// Two cards of that hand in random suits, the higher first.
std::array<Card, 2> CardsOf(const std::string& hand);

bool IsRight(Holdem::ActionType answer, RangeEntry hand);

// How often the book gives this answer, in percent.
int Frequency(Holdem::ActionType answer, RangeEntry hand);

}  // namespace DrillRules
