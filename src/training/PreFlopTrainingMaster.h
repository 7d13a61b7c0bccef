// The opening drill: everyone before the player has folded.
#pragma once

#include "framework/Kelvo_Behaviour.h"
#include "ranges/Setting.h"

class PreFlopTrainingMaster : public Kelvo_Behaviour {
public:
    // The visit asks only the hands that the one before it got wrong, and wins no trophy.
    static inline bool isIncorrectTrainingMode = false;
    // The verdicts of the latest visit, newest first.
    static inline OpeningResult result;
};
