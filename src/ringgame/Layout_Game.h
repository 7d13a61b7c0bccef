// The ring game's screen.
#pragma once

#include "framework/Kelvo_LayoutBase.h"

class Layout_Game : public Kelvo_LayoutBase {
public:
    void OnActiveLayout() override;
};
