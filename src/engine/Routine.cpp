#include "engine/Routine.h"

#include <vector>

#include "engine/Guarded.h"
#include "engine/Time.h"

struct RunningRoutine {
    RunningRoutine(Routine routine, std::weak_ptr<const void> owner)
        : root(std::move(routine)), owner(std::move(owner)), calls{root.frame} {}

    bool IsAlive() const { return !calls.empty() && !isStopped && !owner.expired(); }
    bool IsDue() const { return Time::Frame() > waitFrame && Time::HasReached(wakeTime); }
    void Step();

    Routine root;
    std::weak_ptr<const void> owner;
    std::vector<coro::coroutine_handle<>> calls;  // the root and what it awaits, innermost last
    bool isStopped = false;
    bool isWaiting = false;
    std::uint64_t waitFrame = 0;
    double wakeTime = 0;
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>> running;
RunningRoutine* stepping = nullptr;

}  // namespace

// Calls and returns go through this loop, not from one coroutine straight to the next: WebAssembly has no
// tail calls to keep the stack flat.
void RunningRoutine::Step() {
    RunningRoutine* const outer = std::exchange(stepping, this);
    for (isWaiting = false; !isWaiting && !calls.empty();) {
        auto innermost = calls.back();
        innermost.resume();
        if (innermost.done()) calls.pop_back();
    }
    stepping = outer;
    if (calls.empty()) Guarded([this] { root.await_resume(); });
}

void Routine::await_suspend(coro::coroutine_handle<>) const {
    stepping->calls.push_back(frame);
}

void Routine::await_resume() const {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

void Wait::await_suspend(coro::coroutine_handle<>) const {
    stepping->isWaiting = true;
    stepping->waitFrame = Time::Frame();
    stepping->wakeTime = Time::Now() + seconds;
}

bool RoutineHandle::IsRunning() const {
    const auto target = routine.lock();
    return target && target->IsAlive();
}

void RoutineHandle::Stop() const {
    if (const auto target = routine.lock()) target->isStopped = true;
}

RoutineHandle Routines::Start(Routine routine, std::weak_ptr<const void> owner) {
    if (owner.expired()) return {};
    const auto started = std::make_shared<RunningRoutine>(std::move(routine), std::move(owner));
    running.push_back(started);
    started->Step();
    return RoutineHandle(started);
}

void Routines::ResumeDue() {
    // By index: a step may start more routines, and none of those is due yet.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        RunningRoutine& routine = *running[i];
        if (routine.IsAlive() && routine.IsDue()) routine.Step();
    }
}

void Routines::Sweep() {
    std::erase_if(running, [](const auto& routine) { return !routine->IsAlive(); });
}
