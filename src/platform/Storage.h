// The player's data folder: whole files, read whole and replaced whole. Failures are logged here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Pending.h"
#include "platform/SaveStatus.h"

namespace Storage {

// Makes `folder` the data folder, creating it if need be, and forgets what was read from an earlier one.
// Opening the same folder again is like a restart: it removes what saves that were cut off left behind. The
// folder itself may be a link, as the player chose it; nothing inside it is followed.
void Open(const std::string& folder);

// Makes `folder` and whatever leads to it, where missing, for the player alone. Gives 0 or the errno that
// stopped it.
int MakeFolder(const std::string& folder);

const std::string& Folder();

// Grows with every Open. Whoever keeps a file's content in memory reads it again when this has changed.
int OpenCount();

// Nothing when the file is missing or cannot be read. Write refuses to replace one that could not be read.
// A link, a folder or anything else that is no file of its own cannot be read, and is never followed. A file
// that waits to be saved reads as its newest content.
std::optional<std::string> Read(const std::string& name);

// Replaces the file in one step: after a failure or an interruption the old content is still whole. Only the
// player may read the new file. What is no file of its own in the file's place is left alone, and reported.
// A file that cannot be saved now waits, with its newest content in memory: the waiting files are saved
// again, in the order in which they began to wait, before the file of any later Write and every few seconds
// of PassTime. So false means that this file waits, or is refused for good. A folder that could not be
// opened at Open is not opened later, since the game has not read what it holds.
enum class Place {
    Kept,  // a file that waits keeps its place, before those that may name what it held
    Last,  // it goes behind all that wait, since its content names them
};
bool Write(const std::string& name, std::string_view bytes, Place place = Place::Kept);
// As Write, but content that cannot be saved now is dropped, and what waited before under the name waits on.
bool WriteOrDrop(const std::string& name, std::string_view bytes);
bool IsWaiting(const std::string& name);
// Whether the folder holds, for this run at least, what the latest Write was handed for the name: it is on
// the disk, it waits to be saved, or the backend keeps no copy of the folder. Ask straight after that Write.
bool Holds(const std::string& name);

// Real time that has passed, for the retries, which come this often: of the waiting files, and of the
// backend's copy while what it failed to keep has not been kept since. A retry that fails costs a failed
// write or two, and is logged again only for another reason.
inline constexpr double retrySeconds = 3;
void PassTime(double seconds);
// Tries the waiting files and the backend's copy once more, as before quitting.
void SaveWaiting();

// The outcome of the latest Write, so ask straight after it: at once where that failed or the file is on the
// disk, and in the browser once its copy of the change has been made or has failed.
Pending<SaveProblem> Kept();

// Warns that the file is damaged and copies it to "<name>.damaged1", or the next free number.
// Write refuses to replace the file until that copy exists.
void KeepDamaged(const std::string& name);
// The same for one part of a file that is sound otherwise: only `bytes` are copied, to "<part>.damaged1".
void KeepDamagedPart(const std::string& name, const std::string& part, std::string_view bytes);

// What the backend does with a change to the folder.
enum class Copy {
    Made,     // the files are on the disk already
    Later,    // the backend tells CopyEnded how its copy went
    Refused,  // it keeps no copy: the change holds for this run alone, and Write reports a failure
};

// The backend's hook, called after every change to the folder, which is numbered. The browser copies the
// folder to IndexedDB here.
Copy OnChanged(int change);

// The backend's later word on its copy that holds `change` and the changes before it that it has not yet
// told about.
void CopyEnded(int change, SaveProblem problem);

}  // namespace Storage
