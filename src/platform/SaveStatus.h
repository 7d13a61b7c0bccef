// Whether the player's progress is being kept, and if not, why. Storage sets it from every save, from the
// files that wait to be saved or are kept unread, and from the browser's later word on its copies, so that
// the game tells the player in one way in either edition.
#pragma once

#include <functional>
#include <vector>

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

// The reason that began to stand last of those that stand; None once nothing waits to be saved and no file
// is kept unread.
SaveProblem Current();

// The reasons that stand now, in any order. One that stood already keeps its place, however often it is
// told again, so that a retry that fails in the same way is no news.
void Set(const std::vector<SaveProblem>& standing);
// The one reason that stands, or none.
void Set(SaveProblem problem);

// The problem that the errno of a failed write stands for.
SaveProblem OfError(int error);

// Told whenever the current reason changes, and at once. `isNews` when that reason has only now begun to
// stand, and so has not been told before. One listener at a time; an empty function removes it.
using Listener = std::function<void(SaveProblem problem, bool isNews)>;
void Listen(Listener listener);

}  // namespace SaveStatus
