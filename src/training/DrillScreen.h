// What the training screen and the result screen share: their ways out, and the store promotion.
#pragma once

#include "framework/Kelvo_LayoutBase.h"

class DrillScreen : public Kelvo_LayoutBase {
protected:
    // A tap on `target` runs `prepare` and goes to `screen`. Only the first way out counts: the screen can
    // still be tapped while it fades, and after the title the next screen would no longer know its drill.
    void BindWayOut(std::string_view target, const char* screen, Action prepare = {});

    void SetBrowserEditionPromotion();

private:
    bool isLeaving = false;
};
