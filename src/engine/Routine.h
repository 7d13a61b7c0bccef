// Stepwise routines: coroutines that the frame loop resumes.
//
//     Routine Lamp::Blink(int times) {
//         for (int i = 0; i < times; ++i) {
//             co_await Wait(0.5f);
//             co_await Flash();  // another routine, run to its end
//         }
//     }
//
// A routine does nothing until it is started (Component::StartRoutine) or awaited. Pass its arguments by
// value and never make a capturing lambda a routine: both would dangle.
#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "engine/Coroutine.h"

class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(coro::coroutine_handle<>) const;
    void await_resume() const;

private:
    using Frame = coro::coroutine_handle<promise_type>;
    friend struct RunningRoutine;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// Resumes after `seconds` of game time, and never in the same frame.
struct [[nodiscard]] Wait {
    explicit constexpr Wait(float seconds) : seconds(seconds) {}

    bool await_ready() const { return false; }
    void await_suspend(coro::coroutine_handle<>) const;
    void await_resume() const {}

    float seconds;
};

constexpr Wait NextFrame() {
    return Wait(0);
}

struct RunningRoutine;

// Names a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;
    // The routine is not resumed again. One that stops itself finishes its step.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

// The frame loop's side.
namespace Routines {

// Runs the first step at once. The routine ends when `owner` expires.
RoutineHandle Start(Routine routine, std::weak_ptr<const void> owner);

// Resumes those whose wait is over, oldest first.
void ResumeDue();

// Frees those that ended, were stopped or lost their owner.
void Sweep();

}  // namespace Routines
