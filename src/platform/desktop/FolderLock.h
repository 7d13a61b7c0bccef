// Keeps other processes of the game off a data folder, since two writers would overwrite each other.
#pragma once

#include <string>

class FolderLock {
public:
    // Throws when another process holds the folder. One that cannot be made or locked is no obstacle.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor = -1;
};
