/*
 * Runs jobs, oldest first, on at most six threads that share one queue and one lock. Queue starts
 * threads as the work grows, and Work runs each job with the lock released. One condition serves
 * both idle workers and WaitUntilIdle, so changes wake everyone.
 */
#include "platform/native/WorkerPool.h"

#include "platform/Workers.h"

namespace {

constexpr std::size_t maxThreads = 6;

}  // namespace

void Workers::Queue(std::function<void()> job) {
    WorkerPool::Shared().Queue(std::move(job));
}

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool;
    return pool;
}

// Waits for the jobs that are running; those still queued are dropped.
WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex);
        isEnding = true;
    }
    changed.notify_all();
    for (std::thread& thread : threads) thread.join();
}

void WorkerPool::Queue(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    ++unfinished;
    // Counts running jobs too: a third unfinished job starts a third thread.
    if (threads.size() < std::min(unfinished, maxThreads)) threads.emplace_back(&WorkerPool::Work, this);
    changed.notify_all();
}

void WorkerPool::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return unfinished == 0; });
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return isEnding || !jobs.empty(); });
        if (isEnding) return;
        auto job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job();
        // Frees what the job captured before it counts as finished, and outside the lock.
        job = nullptr;
        lock.lock();
        --unfinished;
        changed.notify_all();
    }
}
