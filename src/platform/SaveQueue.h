// The files whose saves failed, with their newest content, in the order in which they began to wait: a newer
// content of a hand log still goes to the disk before the session list that waited for the older one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SaveStatus.h"

class SaveQueue {
public:
    struct File {
        std::string name;
        std::string bytes;
        long long turn = 0;  // the files go to the disk in the order of their turns
    };

    // A file that waits already takes the new content in its own turn, unless it goes behind all that wait.
    void Put(const std::string& name, std::string_view bytes, bool isLast = false);
    // A file taken out, as it was, waits again in the turn that it had.
    std::optional<File> Take(const std::string& name);
    void PutBack(File file);

    const File* Find(const std::string& name) const;
    const File* Front() const;
    void PopFront();
    bool IsEmpty() const { return files.empty(); }

    // Why the first file failed the last time that it was tried; None once nothing waits.
    SaveProblem Problem() const { return files.empty() ? SaveProblem::None : problem; }
    void FrontFailed(SaveProblem why) { problem = why; }

private:
    std::vector<File> files;  // by turn
    long long nextTurn = 0;
    SaveProblem problem = SaveProblem::None;
};
