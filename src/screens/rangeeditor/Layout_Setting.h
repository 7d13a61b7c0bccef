// The settings screen: speed, card colours, range source and language, and the way to the custom ranges.
#pragma once

#include "framework/Kelvo_LayoutBase.h"

class Layout_Setting : public Kelvo_LayoutBase {
public:
    // The editor sets it as the player leaves, so that this screen tells how to train with the range.
    static inline bool needViewCustomNoticePopup = false;

    void OnActiveLayout() override;

private:
    void BindOptions();
    void BindEditButtons();
    void SetImage();
    void Localize();
};
