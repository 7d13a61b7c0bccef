// The title screen.
#pragma once

#include "framework/Kelvo_LayoutBase.h"

class Layout_Title : public Kelvo_LayoutBase {};
