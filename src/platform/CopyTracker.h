// The backend's copies of the data folder, as the browser makes them: each change to the folder is numbered,
// and the backend tells later how the copy that holds it went. A copy holds every change before it too.
#pragma once

#include <utility>
#include <vector>

#include "platform/Pending.h"
#include "platform/SaveStatus.h"
#include "platform/Storage.h"

class CopyTracker {
public:
    // Numbers go on from `latest`, so that an answer to a change made before cannot be taken for a new one.
    explicit CopyTracker(int latest = 0)
        : first(latest), latest(latest), answered(latest), spanStart(latest) {}

    // The number of a new change, which the backend is then told of.
    int Begin() { return ++latest; }
    int Latest() const { return latest; }
    void Told(int change, Storage::Copy copy);
    // The backend's word on its copy that holds `change` and the changes before it not yet answered.
    void Ended(int change, SaveProblem problem);

    // How the copy that holds `change` went: at once if it has been answered, else once it is.
    Pending<SaveProblem> Outcome(int change);
    // None while it has not been answered.
    SaveProblem OutcomeNow(int change) const;

    // What the backend failed to keep and has not kept since: an answer of success ends it only for a copy
    // that was begun once the failure was known, since only that one holds again what the failed one lost.
    SaveProblem Problem() const { return problem; }
    // Whether a new copy may make up for the problem: the backend copies at all, and none is under way.
    bool IsWorthCopyingAgain() const;

private:
    void Answer(int change, SaveProblem outcome);

    int first;  // changes up to this one were made before, and their answers are not this tracker's
    int latest;
    int answered;   // every change up to this one has been answered
    int spanStart;  // the latest answer was for the changes after this one
    SaveProblem spanOutcome = SaveProblem::None;
    SaveProblem problem = SaveProblem::None;
    int latestAtFailure = 0;
    bool isRefusing = false;
    std::vector<std::pair<int, Pending<SaveProblem>>> waiters;
};
