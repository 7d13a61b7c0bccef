// The chips of the running hand: the main pot, the side pots, and the seats that can win each.
#pragma once

#include <map>
#include <vector>

#include "base/OrderedMap.h"

class Pot {
public:
    using Seats = std::vector<int>;
    using Bets = OrderedMap<int, int>;  // chips by seat

    Pot() = delete;

    // Leaves one empty main pot.
    static void Initialize();

    // By pot number, from 1 for the main pot. A seat that folds stays listed, and after an all-in the last
    // pot may have neither chips nor holders.
    static const std::map<int, int>& potAmountList() { return amounts; }
    static const std::map<int, Seats>& potRightHolderList() { return holders; }

    // Without the bets of the running street.
    static int totalPotSize();

    // Moves the bets of a finished street, those of folded seats too, into the pots. `activePlayerList` has
    // the seats that are in the hand and were not all-in before; `allInPlayerList` those that are all-in now.
    static void MakePot(const Bets& playerBetData, const Seats& activePlayerList,
                        const Seats& allInPlayerList = {});

private:
    static void OpenPot();
    static void IntoPot(const Bets& playerBetData, const Seats& activePlayerList);

    static std::map<int, int> amounts;
    static std::map<int, Seats> holders;
};
