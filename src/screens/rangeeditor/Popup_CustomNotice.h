// The hint, after a visit to the editor, that the custom set can now be chosen for training.
#pragma once

#include "framework/Kelvo_PopupBase.h"

class Popup_CustomNotice : public Kelvo_PopupBase {
public:
    void OnActivePopup() override;

private:
    void Localize();
};
