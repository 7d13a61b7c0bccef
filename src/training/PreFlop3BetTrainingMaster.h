// The three-bet drill: one seat before the player has opened with a raise.
#pragma once

#include "framework/Kelvo_Behaviour.h"
#include "ranges/Setting.h"

class PreFlop3BetTrainingMaster : public Kelvo_Behaviour {
public:
    // The opener chosen on the title; unfixed draws one for every hand.
    static inline int fixOpenPlayerPosition = Setting::unfixed;
    // As in the opening drill.
    static inline bool isIncorrectTrainingMode = false;
    static inline ThreeBetResult result;
};
