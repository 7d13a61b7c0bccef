#include "platform/SaveStatus.h"

#include <cerrno>

namespace {

SaveProblem current = SaveProblem::None;
std::function<void(SaveProblem)> listener;

}  // namespace

SaveProblem SaveStatus::Current() {
    return current;
}

void SaveStatus::Set(SaveProblem problem) {
    if (problem == current) return;
    current = problem;
    if (listener) listener(current);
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

void SaveStatus::Listen(std::function<void(SaveProblem)> newListener) {
    listener = std::move(newListener);
    if (listener) listener(current);
}
