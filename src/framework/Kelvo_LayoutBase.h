// The base of every screen.
#pragma once

#include "framework/Kelvo_Behaviour.h"

class Kelvo_LayoutBase : public Kelvo_Behaviour {
public:
    // Called once, when the screen has been placed and before the fade clears.
    virtual void OnActiveLayout() {}
};
