// The player's data folder: whole files, read whole and replaced whole.
#pragma once

#include <string>

namespace Storage {

// Makes `folder` the data folder, creating it if need be, and forgets what was read from an earlier one.
void Open(const std::string& folder);

// The backend's hook, called after every change to the folder. The browser copies it to IndexedDB here.
void OnChanged();

}  // namespace Storage
