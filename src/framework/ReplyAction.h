// What the two HTTP clients call, on the frame loop, with a reply's body or the description of a failure.
#pragma once

#include <functional>
#include <string>

#include "engine/Handle.h"

// It runs even when the screen that asked is gone, so it holds scene objects by Handle only.
using ReplyAction = std::function<void(const std::string&)>;

inline ReplyAction OrNothing(ReplyAction action) {
    static const ReplyAction nothing = [](const std::string&) {};
    return action ? std::move(action) : nothing;
}

// Passes the reply on to `action` only while `asker` lives.
template <class Asker>
ReplyAction WhileAlive(Asker& asker, ReplyAction action) {
    return [asker = Handle(asker), action = std::move(action)](const std::string& text) {
        if (asker) action(text);
    };
}
