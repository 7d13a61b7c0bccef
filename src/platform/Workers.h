// A small pool of threads for work that must not hold up a frame.
#pragma once

#include <functional>

namespace Workers {

// The job must not throw, log or touch the scene. In the browser, where nothing blocks, it runs at once.
void Queue(std::function<void()> job);

}  // namespace Workers
