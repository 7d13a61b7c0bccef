// The screen on which both drills are played. What happens at its table is the TrainingMaster's.
#pragma once

#include "training/DrillScreen.h"

class Layout_PreFlopTraining : public DrillScreen {
public:
    void OnActiveLayout() override;

private:
    void StartDrill();
    void Localize();
};
