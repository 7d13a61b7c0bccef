// The screen on which both drills are played. What happens at its table is the TrainingMaster's.
#pragma once

#include "framework/Kelvo_LayoutBase.h"

class Layout_PreFlopTraining : public Kelvo_LayoutBase {
public:
    void OnActiveLayout() override;

    // A handler that switches the review off and goes to `screen`.
    static Action LeaveFor(const char* screen);

private:
    void StartDrill();
    void SetBrowserEditionPromotion();
    void Localize();
};
