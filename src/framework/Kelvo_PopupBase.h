// The base of every popup.
#pragma once

#include "framework/Kelvo_Behaviour.h"

class Kelvo_PopupBase : public Kelvo_Behaviour {
public:
    // Called once, when the popup has been placed in front of the screen.
    virtual void OnActivePopup() {}

    void ClosePopup() { GetNode().Destroy(); }
};
