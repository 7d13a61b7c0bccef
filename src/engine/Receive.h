// Lets a routine wait for what a worker or the browser delivers.
#pragma once

#include <functional>

#include "engine/Routine.h"
#include "platform/Pending.h"

// Looks at once and then in every frame, running `onWait` each time that it finds nothing. `result` is a
// local of the routine that awaits this one.
template <class Result>
Routine Receive(Pending<Result> pending, Result& result, std::function<void()> onWait = {}) {
    std::optional<Result> taken;
    while (!(taken = pending.Take())) {
        if (onWait) onWait();
        co_await NextFrame();
    }
    result = std::move(*taken);
}
