/*
 * Waits a few frames after being enabled, searches the node's ancestors for a ScrollController,
 * and then forwards the node's press and release to it. Disabling stops a search that is still
 * waiting.
 */
#include "framework/ScrollTrigger.h"

#include "base/Log.h"
#include "framework/Kelvo_ClickEvent.h"

namespace {

constexpr int framesBeforeBinding = 4;
constexpr int ancestorsSearched = 5;

// Starts at the parent, so a controller on the node itself is not found, and gives up after the
// fifth ancestor.
ScrollController* ControllerAbove(const Node& node) {
    const Node* ancestor = node.Parent();
    for (int i = 0; ancestor && i < ancestorsSearched; ++i, ancestor = ancestor->Parent()) {
        if (auto* const controller = ancestor->TryGet<ScrollController>()) return controller;
    }
    return nullptr;
}

}  // namespace

Routine ScrollTrigger::SetEvent() {
    for (int i = 0; i < framesBeforeBinding; ++i) co_await NextFrame();
    ScrollController* const controller = ControllerAbove(GetNode());
    if (!controller) {
        Log::Warning("ScrollControllerが見つかりません！");
        co_return;
    }
    scrollController = *controller;
    Kelvo_ClickEvent::SetOnPressEvent(
        GetNode(), [this] { scrollController->Press(); }, Kelvo_ClickEvent::chainClicks);
    Kelvo_ClickEvent::SetOnReleaseEvent(
        GetNode(), [this] { scrollController->Release(); }, Kelvo_ClickEvent::chainClicks);
}
