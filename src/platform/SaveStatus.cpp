/*
 * Keeps the reasons why saves fail in the order in which they arose, the newest being the current
 * one. Each Set merges the reasons that stand now into that list, and the listener is called only
 * when the current one changes.
 */
#include "platform/SaveStatus.h"

#include <algorithm>
#include <cerrno>

namespace {

// Oldest first.
std::vector<SaveProblem> standing;
SaveStatus::Listener listener;

bool Holds(const std::vector<SaveProblem>& problems, SaveProblem problem) {
    return std::find(problems.begin(), problems.end(), problem) != problems.end();
}

}  // namespace

SaveProblem SaveStatus::Current() {
    return standing.empty() ? SaveProblem::None : standing.back();
}

void SaveStatus::Set(const std::vector<SaveProblem>& now) {
    const SaveProblem before = Current();
    // Survivors keep their order: with DiskFull and then WriteFailed standing, a Set of DiskFull
    // alone makes DiskFull current again, told with isNews false.
    std::erase_if(standing, [&](SaveProblem problem) { return !Holds(now, problem); });
    bool isNews = false;
    for (const SaveProblem problem : now) {
        // None is never stored, so setting it alone empties the list.
        if (problem == SaveProblem::None || Holds(standing, problem)) continue;
        standing.push_back(problem);
        isNews = true;
    }
    if (Current() != before && listener) listener(Current(), isNews);
}

void SaveStatus::Set(SaveProblem problem) {
    Set(std::vector<SaveProblem>{problem});
}

SaveProblem SaveStatus::OfError(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return SaveProblem::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
        case ENOENT:
        case ENOTDIR: return SaveProblem::FolderReadOnly;
        default: return SaveProblem::WriteFailed;
    }
}

void SaveStatus::Listen(Listener newListener) {
    listener = std::move(newListener);
    // Whatever stands is news to a new listener.
    if (listener) listener(Current(), Current() != SaveProblem::None);
}
