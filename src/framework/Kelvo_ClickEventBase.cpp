/*
 * Stores handlers by id and runs them all in MainAction unless a guard is up. Each guard is a flag
 * that its own routine raises, holds for a time and lowers; OnEnable starts the first, and each
 * handled event starts the others.
 */
#include "framework/Kelvo_ClickEventBase.h"

#include "engine/Guarded.h"

void Kelvo_ClickEventBase::SetAction(int uniqueId, std::function<void()> handler) {
    for (auto& [id, stored] : action) {
        if (id != uniqueId) continue;
        // Replaced in place, so the handler keeps its turn in the calling order.
        stored = std::move(handler);
        return;
    }
    action.emplace_back(uniqueId, std::move(handler));
}

void Kelvo_ClickEventBase::OnEnable() {
    firstClickWaitRoutine = StartRoutine(FirstClickWait());
}

void Kelvo_ClickEventBase::OnDisable() {
    firstClickWaitRoutine.Stop();
    antiChainClickRoutine.Stop();
    antiHighSpeedClickRoutine.Stop();
    // A stopped routine never reaches the line that lowers its flag, so without this the listener
    // could stay blocked once enabled again.
    firstClickWait = antiChainClick = antiHighSpeedClick = false;
}

void Kelvo_ClickEventBase::MainAction() {
    if (IsGuarded()) {
        Log::Warning(firstClickWait   ? "初期タップウェイト"
                     : antiChainClick ? "連続タップ防止"
                                      : "高速タップ防止");
        return;
    }
    // The guards go up before the handlers run, so an event that a handler sets off on this same
    // listener is dropped.
    if (!enableChainClick) antiChainClickRoutine = StartRoutine(AntiChainClick());
    antiHighSpeedClickRoutine = StartRoutine(AntiHighSpeedClick());

    // A copy, since a handler may bind this very listener again.
    const auto handlers = action;
    for (const auto& [id, handler] : handlers) {
        if (handler) Guarded(handler);
    }
}

Routine Kelvo_ClickEventBase::FirstClickWait() {
    firstClickWait = true;
    co_await firstClickWaitWait;
    firstClickWait = false;
}

Routine Kelvo_ClickEventBase::AntiChainClick() {
    antiChainClick = true;
    co_await antiChainClickWait;
    antiChainClick = false;
}

Routine Kelvo_ClickEventBase::AntiHighSpeedClick() {
    antiHighSpeedClick = true;
    // Counted in frames, not seconds: at 60 frames a second this is about 0.05 s.
    for (int i = 0; i < highSpeedFrames; ++i) co_await NextFrame();
    antiHighSpeedClick = false;
}
