// Shows the saved range of the slot that the editor would open, without a way to change it.
#pragma once

#include "framework/Kelvo_PopupBase.h"

class Popup_HandRange : public Kelvo_PopupBase {
public:
    void OnActivePopup() override;
};
