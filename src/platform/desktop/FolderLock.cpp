#include "platform/desktop/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "platform/Storage.h"

// The lock is on the folder itself: that needs no right to write, and a crash leaves nothing behind. A folder
// given as a link is locked where it leads, as Storage opens it, so that another path to it is refused too.
FolderLock::FolderLock(const std::string& folder) {
    Storage::MakeFolder(folder);
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw std::runtime_error("the game is already running on the data folder " + folder +
                                 ".\nClose it first, or choose another folder with --data-dir.");
    }
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}
