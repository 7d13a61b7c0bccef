// The player's data folder: whole files, read whole and replaced whole. Failures are logged here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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
// A link, a folder or anything else that is no file of its own cannot be read, and is never followed.
std::optional<std::string> Read(const std::string& name);

// Replaces the file in one step: after a failure or an interruption the old content is still whole. Only the
// player may read the new file. What is no file of its own in the file's place is left alone, and reported.
bool Write(const std::string& name, std::string_view bytes);

// Warns that the file is damaged and copies it to "<name>.damaged1", or the next free number.
// Write refuses to replace the file until that copy exists.
void KeepDamaged(const std::string& name);
// The same for one part of a file that is sound otherwise: only `bytes` are copied, to "<part>.damaged1".
void KeepDamagedPart(const std::string& name, const std::string& part, std::string_view bytes);

// The backend's hook, called after every change to the folder. The browser copies it to IndexedDB here.
// False when the backend already knows that this fails: the change then holds for this run alone, and Write
// reports a failure.
bool OnChanged();

}  // namespace Storage
