// The net under handlers and routines: an exception is logged and ends only the one that it left.
#pragma once

#include <exception>

#include "base/Log.h"

// True when `action` ran to its end.
template <class Action>
bool Guarded(Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        Log::Error(failure.what());
        return false;
    }
}
