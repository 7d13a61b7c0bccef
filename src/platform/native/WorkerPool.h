// The threads behind Workers. They start with the first job and end with the program.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class WorkerPool {
public:
    static WorkerPool& Shared();
    ~WorkerPool();

    void Queue(std::function<void()> job);

    // Until no job is queued or running.
    void WaitUntilIdle();

    // A long job gives up when this turns true, so that the program can end.
    bool IsEnding() const { return isEnding; }

private:
    void Work();

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    std::size_t unfinished = 0;
    std::atomic<bool> isEnding = false;
    std::vector<std::thread> threads;
};
