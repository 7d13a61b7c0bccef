#include "platform/CopyTracker.h"

#include <algorithm>

void CopyTracker::Told(int change, Storage::Copy copy) {
    isRefusing = copy == Storage::Copy::Refused;
    if (copy == Storage::Copy::Made) Answer(change, SaveProblem::None);
    // A backend that keeps nothing goes on telling what it told before, as a browser that is full.
    if (isRefusing) Answer(change, problem == SaveProblem::None ? SaveProblem::BrowserRefuses : problem);
}

// Change 0 stands for the backend itself, which could not even begin to copy.
void CopyTracker::Ended(int change, SaveProblem outcome) {
    if (change == 0 || change > first) Answer(change, outcome);
}

void CopyTracker::Answer(int change, SaveProblem outcome) {
    if (change > answered) {
        spanStart = answered;
        answered = change;
        spanOutcome = outcome;
    }
    if (outcome != SaveProblem::None) {
        problem = outcome;
        latestAtFailure = latest;
    } else if (change > latestAtFailure) {
        problem = SaveProblem::None;
    }
    std::erase_if(waiters, [&](const auto& waiter) {
        if (waiter.first > change) return false;
        waiter.second.Put(outcome);
        return true;
    });
}

Pending<SaveProblem> CopyTracker::Outcome(int change) {
    Pending<SaveProblem> outcome;
    if (change <= answered) {
        outcome.Put(OutcomeNow(change));
    } else {
        waiters.emplace_back(change, outcome);
    }
    return outcome;
}

SaveProblem CopyTracker::OutcomeNow(int change) const {
    return change > spanStart && change <= answered ? spanOutcome : SaveProblem::None;
}

bool CopyTracker::IsWorthCopyingAgain() const {
    return problem != SaveProblem::None && !isRefusing && answered == latest;
}
