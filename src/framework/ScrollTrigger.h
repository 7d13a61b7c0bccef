// Makes its node a place where a drag of the nearest ScrollController above it can start.
#pragma once

#include "framework/ScrollController.h"

class ScrollTrigger : public Component {
public:
    void OnEnable() override { binding = StartRoutine(SetEvent()); }
    void OnDisable() override { binding.Stop(); }

private:
    Routine SetEvent();

    Handle<ScrollController> scrollController;
    RoutineHandle binding;
};
