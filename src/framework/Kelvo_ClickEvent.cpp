/*
 * Attaches handlers to a node through one listener component per kind of pointer event. The
 * setters differ only in the listener type they hand to Bind, which reuses a listener that the
 * node already has. IsGuarded asks the listeners that belong to a tap whether they would drop an
 * event now.
 */
#include "framework/Kelvo_ClickEvent.h"

#include "framework/Kelvo_ClickEventBase.h"

namespace {

template <class Listener>
void Bind(Node& target, Action action, bool enableChainClick, int uniqueId) {
    target.AddHitShape();
    Listener* listener = target.TryGet<Listener>();
    if (!listener) listener = &target.Add<Listener>();
    listener->SetAction(uniqueId, std::move(action));
    // The flag belongs to the listener, not to the id, so the latest binding decides for all
    // handlers of that event kind on the node.
    listener->enableChainClick = enableChainClick;
}

template <class Listener>
bool HasGuarded(const Node& target) {
    const Listener* const listener = target.TryGet<Listener>();
    return listener && listener->IsGuarded();
}

}  // namespace

void Kelvo_ClickEvent::SetOnClickEvent(Node& target, Action action, bool enableChainClick, int uniqueId) {
    Bind<Kelvo_OnPointerClick>(target, std::move(action), enableChainClick, uniqueId);
}

void Kelvo_ClickEvent::SetOnEnterEvent(Node& target, Action action, bool enableChainClick, int uniqueId) {
    Bind<Kelvo_OnPointerEnter>(target, std::move(action), enableChainClick, uniqueId);
}

void Kelvo_ClickEvent::SetOnExitEvent(Node& target, Action action, bool enableChainClick, int uniqueId) {
    Bind<Kelvo_OnPointerExit>(target, std::move(action), enableChainClick, uniqueId);
}

void Kelvo_ClickEvent::SetOnPressEvent(Node& target, Action action, bool enableChainClick, int uniqueId) {
    Bind<Kelvo_OnPointerPress>(target, std::move(action), enableChainClick, uniqueId);
}

void Kelvo_ClickEvent::SetOnReleaseEvent(Node& target, Action action, bool enableChainClick, int uniqueId) {
    Bind<Kelvo_OnPointerUp>(target, std::move(action), enableChainClick, uniqueId);
}

// One guarded listener is enough for true. A missing listener counts as unguarded, and enter and
// exit listeners are not asked.
bool Kelvo_ClickEvent::IsGuarded(const Node& target) {
    return HasGuarded<Kelvo_OnPointerClick>(target) || HasGuarded<Kelvo_OnPointerPress>(target) ||
           HasGuarded<Kelvo_OnPointerUp>(target);
}
