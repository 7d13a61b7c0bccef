// The number pad that sets one hand's raise percentage in the grid editor.
#pragma once

#include "framework/Kelvo_PopupBase.h"

class Popup_NumberEdit : public Kelvo_PopupBase {
public:
    static constexpr int maximum = 100;

    // The editor names the hand before it opens the pad.
    static inline std::string targetHand;

    void OnActivePopup() override;

private:
    void ButtonClick(int number);
    void DeleteButton();
    void StartOver();
    void Confirm();
    void Localize();
    void SetImage();

    int numberTemp = 0;
    bool firstInput = false;  // until it is set, a digit replaces the value
};
