// Whether the player's progress is being kept, and if not, why. Storage sets it from every save, from the
// files that wait to be saved or are kept unread, and from the browser's later word on its copies, so that
// the game tells the player in one way in either edition.
#pragma once

#include <functional>

enum class SaveProblem {
    None,
    DiskFull,        // or the player's share of it
    FolderReadOnly,  // the data folder cannot be written
    FileUnreadable,  // a saved file that could not be read is kept as it is, so it is not replaced
    BrowserFull,     // the browser's room for the page is used up
    BrowserRefuses,  // the browser keeps no data for the page, or has stopped keeping it
    WriteFailed,     // any other failure of the device
};

namespace SaveStatus {

SaveProblem Current();

// None once nothing waits to be saved and no file is kept unread.
void Set(SaveProblem problem);

// The problem that the errno of a failed write stands for.
SaveProblem OfError(int error);

// Called at once, and after every change. One listener at a time; an empty function removes it.
void Listen(std::function<void(SaveProblem)> listener);

}  // namespace SaveStatus
