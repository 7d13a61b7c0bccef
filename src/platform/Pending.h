// A result that a worker or the browser delivers later, and that the frame loop polls for.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <utility>

// Copies share one slot, so either side may go first: a result that nobody waits for is dropped.
template <class Result>
class Pending {
public:
    // From any thread. Replaces a result that has not been taken.
    void Put(Result result) const {
        const std::lock_guard lock(slot->mutex);
        slot->result = std::move(result);
    }

    // Empties the slot; nothing while the result has not come.
    std::optional<Result> Take() const {
        const std::lock_guard lock(slot->mutex);
        return std::exchange(slot->result, std::nullopt);
    }

private:
    struct Slot {
        std::mutex mutex;
        std::optional<Result> result;
    };
    std::shared_ptr<Slot> slot = std::make_shared<Slot>();
};
