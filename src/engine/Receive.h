// Lets a routine wait for what a worker or the browser delivers.
#pragma once

#include "engine/Routine.h"
#include "platform/Pending.h"

// Looks at once and then in every frame. `result` is a local of the routine that awaits this one.
template <class Result>
Routine Receive(Pending<Result> pending, Result& result) {
    std::optional<Result> taken;
    while (!(taken = pending.Take())) co_await NextFrame();
    result = std::move(*taken);
}
