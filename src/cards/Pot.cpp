/*
 * Splits bets into pots held in two static maps with the same keys, numbered from 1 without gaps.
 * Chips and the seats that can win them go into the last pot, and MakePot calls itself once for
 * each distinct all-in amount, filling one pot and opening the next.
 */
#include "cards/Pot.h"

#include <algorithm>
#include <limits>

namespace {

bool Contains(const Pot::Seats& seats, int seat) {
    return std::find(seats.begin(), seats.end(), seat) != seats.end();
}

}  // namespace

std::map<int, int> Pot::amounts = {{1, 0}};
std::map<int, Pot::Seats> Pot::holders = {{1, {}}};

void Pot::Initialize() {
    amounts.clear();
    holders.clear();
    OpenPot();
}

int Pot::totalPotSize() {
    int total = 0;
    for (const auto& [number, chips] : amounts) total += chips;
    return total;
}

// The smallest all-in caps the last pot; what was bet above it goes on into a new one.
void Pot::MakePot(const Bets& playerBetData, const Seats& activePlayerList, const Seats& allInPlayerList) {
    if (allInPlayerList.empty()) return IntoPot(playerBetData, activePlayerList);

    // From one empty pot, with seat 1 all-in for 50, seat 2 all-in for 100 and seat 3 betting 100,
    // the pots get 150 and 100, and a third is left open and empty.
    int cap = std::numeric_limits<int>::max();
    for (const int seat : allInPlayerList) cap = std::min(cap, playerBetData.at(seat));

    Bets capped, remainder;
    Seats restActive, restAllIn;
    for (const auto& [seat, bet] : playerBetData) {
        capped[seat] = std::min(bet, cap);
        // Whoever is all-in for the cap drops out here, so the recursion ends.
        if (bet <= cap) continue;
        remainder[seat] = bet - cap;
        if (Contains(activePlayerList, seat)) restActive.push_back(seat);
        if (Contains(allInPlayerList, seat)) restAllIn.push_back(seat);
    }
    IntoPot(capped, activePlayerList);
    OpenPot();
    MakePot(remainder, restActive, restAllIn);
}

void Pot::OpenPot() {
    const int number = static_cast<int>(amounts.size()) + 1;
    amounts[number] = 0;
    holders[number] = {};
}

void Pot::IntoPot(const Bets& playerBetData, const Seats& activePlayerList) {
    for (const auto& [seat, bet] : playerBetData) amounts.rbegin()->second += bet;
    Seats& lastHolders = holders.rbegin()->second;
    for (const int seat : activePlayerList) {
        // The seat may be listed already from an earlier street.
        if (!Contains(lastHolders, seat)) lastHolders.push_back(seat);
    }
}
