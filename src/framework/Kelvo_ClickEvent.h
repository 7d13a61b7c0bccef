// Binds handlers to the pointer events of a node.
#pragma once

#include "framework/Kelvo_Behaviour.h"

// A listener drops its events for 0.3 s after its node appears, for three frames after one that it handled,
// and for a whole second unless chain clicks are enabled. Binding again under one id replaces the handler.
// A node without a hit shape gets one over its area.
class Kelvo_ClickEvent {
public:
    Kelvo_ClickEvent() = delete;

    // For `enableChainClick`, where a control is tapped in quick succession.
    static constexpr bool chainClicks = true;

    static void SetOnClickEvent(Node& target, Action action, bool enableChainClick = false, int uniqueId = 0);
    static void SetOnEnterEvent(Node& target, Action action, bool enableChainClick = false, int uniqueId = 0);
    static void SetOnExitEvent(Node& target, Action action, bool enableChainClick = false, int uniqueId = 0);
    static void SetOnPressEvent(Node& target, Action action, bool enableChainClick = false, int uniqueId = 0);
    static void SetOnReleaseEvent(Node& target, Action action, bool enableChainClick = false,
                                  int uniqueId = 0);

    // A tap on the node would be dropped now.
    static bool IsGuarded(const Node& target);
};
