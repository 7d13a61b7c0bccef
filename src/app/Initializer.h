// Start-up: the framework in the first frame, the player's data and the title in the second.
#pragma once

#include "engine/Component.h"

class Initializer : public Component {
public:
    void OnEnable() override;

private:
    Routine InitializeRoutine();
};
