// The controller of the ring game.
#pragma once

#include <string>

#include "framework/Kelvo_Behaviour.h"

class GameMaster : public Kelvo_Behaviour {
public:
    // The hand that the player is dealt every time, as "AKs"; empty for random cards.
    static inline std::string fixHand;
    // Amounts are shown in big blinds, here and in the drills.
    static inline bool chipViewBBMode = false;

    // "25", or "2.5BB" in the big-blind view. A `bigBlind` of 0 stands for the table's.
    static std::string GetChipCountString(int chips, int bigBlind = 0);
};
