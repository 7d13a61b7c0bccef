#include "platform/Storage.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>

#include "base/Log.h"
#include "base/Strings.h"
#include "platform/SaveStatus.h"

namespace {

// Only the player may read what the game keeps.
constexpr mode_t fileMode = 0600;
constexpr mode_t folderMode = 0700;
constexpr std::size_t readChunk = 16 * 1024;

// No saved name begins with a dot, so a start tells the temporary files of cut-off saves from the player's.
constexpr std::string_view temporaryPrefix = ".saving-";
constexpr std::string_view temporaryLetters =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::size_t temporaryLetterCount = 8;
constexpr int temporaryNameAttempts = 100;

// A saved file is opened in the data folder, and never through a link, so that whoever else may write there
// cannot steer a read or a write to a file elsewhere.
constexpr int savedFileFlags = O_NOFOLLOW | O_CLOEXEC;

class File {
public:
    File(int folder, const std::string& name, int flags)
        : descriptor(openat(folder, name.c_str(), flags, fileMode)) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (IsOpen()) close(descriptor);
    }

    bool IsOpen() const { return descriptor >= 0; }

    const int descriptor;
};

std::string dataFolder;
std::optional<File> folderFile;
int openCount = 0;
std::set<std::string> unreadableFiles;
std::set<std::string> damagedFilesWithoutCopy;
std::set<std::string> damagedParts;

int FolderDescriptor() {
    return folderFile ? folderFile->descriptor : -1;
}

// What a saved file's place holds when it is no file of its own.
int ErrorOfKind(mode_t mode) {
    if (S_ISLNK(mode)) return ELOOP;
    return S_ISDIR(mode) ? EISDIR : EINVAL;
}

// These return 0, or the errno that stopped them.

int ReadWhole(const std::string& name, std::string& bytes) {
    // A pipe in the file's place would block the game until someone wrote to it.
    const File file(FolderDescriptor(), name, O_RDONLY | O_NONBLOCK | savedFileFlags);
    struct stat status;
    if (!file.IsOpen() || fstat(file.descriptor, &status) != 0) return errno;
    if (!S_ISREG(status.st_mode)) return ErrorOfKind(status.st_mode);
    bytes.reserve(status.st_size);
    char chunk[readChunk];
    for (ssize_t count; (count = read(file.descriptor, chunk, sizeof chunk)) != 0;) {
        if (count > 0) bytes.append(chunk, count);
        if (count < 0 && errno != EINTR) return errno;
    }
    return 0;
}

// A link, a folder or anything else in the place of a saved file is left alone.
int CheckPlace(const std::string& name) {
    struct stat status;
    if (fstatat(FolderDescriptor(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? 0 : errno;
    return S_ISREG(status.st_mode) ? 0 : ErrorOfKind(status.st_mode);
}

std::string TemporaryName() {
    static std::random_device entropy;
    std::uint64_t bits = std::uint64_t{entropy()} << 32 | entropy();
    std::string name(temporaryPrefix);
    for (std::size_t letter = 0; letter < temporaryLetterCount; ++letter, bits /= temporaryLetters.size())
        name += temporaryLetters[bits % temporaryLetters.size()];
    return name;
}

bool IsTemporaryName(std::string_view name) {
    return name.size() == temporaryPrefix.size() + temporaryLetterCount &&
           name.starts_with(temporaryPrefix) &&
           name.find_first_not_of(temporaryLetters, temporaryPrefix.size()) == std::string_view::npos;
}

int WriteAndFlush(const File& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(file.descriptor, bytes.data(), bytes.size());
        if (count > 0) bytes.remove_prefix(count);
        if (count < 0 && errno != EINTR) return errno;
    }
    return fsync(file.descriptor) == 0 ? 0 : errno;
}

// The file is made under a fresh name only if nothing has that name yet, so nobody can plant it beforehand.
// `temporary` stays empty unless the file was made.
int WriteTemporary(std::string& temporary, std::string_view bytes) {
    for (int attempt = 0; attempt < temporaryNameAttempts; ++attempt) {
        const std::string name = TemporaryName();
        const File file(FolderDescriptor(), name, O_WRONLY | O_CREAT | O_EXCL | savedFileFlags);
        if (file.IsOpen()) {
            temporary = name;
            return WriteAndFlush(file, bytes);
        }
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

int Replace(const std::string& name, std::string_view bytes) {
    std::string temporary;
    int error = CheckPlace(name);
    if (error == 0) error = WriteTemporary(temporary, bytes);
    const int folder = FolderDescriptor();
    if (error == 0 && renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) error = errno;
    if (error != 0) {
        if (!temporary.empty()) unlinkat(folder, temporary.c_str(), 0);
        return error;
    }
    // The new name outlives a power cut only once the folder is flushed. Not every file system can do that.
    fsync(folder);
    return 0;
}

// A save that a kill cut off leaves its temporary file behind.
void RemoveLeftOvers() {
    const int folder = FolderDescriptor();
    const int copy = dup(folder);
    DIR* const listing = copy >= 0 ? fdopendir(copy) : nullptr;
    if (!listing) {
        if (copy >= 0) close(copy);
        return;
    }
    while (const dirent* entry = readdir(listing)) {
        struct stat status;
        if (IsTemporaryName(entry->d_name) &&
            fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode))
            unlinkat(folder, entry->d_name, 0);
    }
    closedir(listing);
}

// The player is told too, since their progress is not being kept.
bool FailToWrite(const std::string& name, std::string_view reason, SaveProblem problem) {
    Log::Error(fmt::format("Storage:「{}」を保存できません: {}", name, reason));
    SaveStatus::Set(problem);
    return false;
}

// The copy's own save has told why it failed, unless it was the reading that failed.
SaveProblem ProblemOfCopy() {
    const SaveProblem problem = SaveStatus::Current();
    return problem == SaveProblem::None ? SaveProblem::FileUnreadable : problem;
}

// The browser's own word on its copy is the more precise.
SaveProblem ProblemOfBackend() {
    const SaveProblem problem = SaveStatus::Current();
    return problem == SaveProblem::BrowserFull ? problem : SaveProblem::BrowserRefuses;
}

// A file that stays damaged over many starts is copied only once. A name that something else holds is passed
// over.
bool WriteCopy(const std::string& name, std::string_view bytes) {
    for (int number = 1;; ++number) {
        const std::string copyName = fmt::format("{}.damaged{}", name, number);
        struct stat status;
        if (fstatat(FolderDescriptor(), copyName.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            return Storage::Write(copyName, bytes);
        if (std::string copy; ReadWhole(copyName, copy) == 0 && copy == bytes) return true;
    }
}

bool CopyAside(const std::string& name) {
    std::string bytes;
    if (const int error = ReadWhole(name, bytes)) return error == ENOENT;
    return WriteCopy(name, bytes);
}

void WarnOfDamage(const std::string& name) {
    Log::Warning(
        fmt::format("Storage:「{}」が壊れています。読める項目だけを使い、元の内容は退避します", name));
}

}  // namespace

int Storage::MakeFolder(const std::string& folder) {
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        if (mkdir(folder.substr(0, end).c_str(), folderMode) != 0 && errno != EEXIST) return errno;
        if (end == std::string::npos) return 0;
    }
}

void Storage::Open(const std::string& folder) {
    dataFolder = folder;
    ++openCount;
    unreadableFiles.clear();
    damagedFilesWithoutCopy.clear();
    damagedParts.clear();
    SaveStatus::Set(SaveProblem::None);
    folderFile.reset();
    if (const int error = MakeFolder(folder)) {
        Log::Error(fmt::format("Storage: 保存先「{}」を作れません: {}", folder, std::strerror(error)));
        return;
    }
    // The player chose the folder, so it may be a link; what lies in it is not followed.
    folderFile.emplace(AT_FDCWD, folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (!folderFile->IsOpen()) {
        Log::Error(fmt::format("Storage: 保存先「{}」を開けません: {}", folder, std::strerror(errno)));
        return;
    }
    RemoveLeftOvers();
}

const std::string& Storage::Folder() {
    return dataFolder;
}

int Storage::OpenCount() {
    return openCount;
}

std::optional<std::string> Storage::Read(const std::string& name) {
    std::string bytes;
    const int error = IsPlainFileName(name) ? ReadWhole(name, bytes) : EINVAL;
    unreadableFiles.erase(name);
    if (error == 0) return bytes;
    if (error != ENOENT) {
        unreadableFiles.insert(name);
        Log::Error(fmt::format("Storage:「{}」を読めません: {}", name, std::strerror(error)));
    }
    return std::nullopt;
}

bool Storage::Write(const std::string& name, std::string_view bytes) {
    if (dataFolder.empty()) return FailToWrite(name, "保存先が開かれていません", SaveProblem::WriteFailed);
    if (!IsPlainFileName(name)) return FailToWrite(name, "ファイル名が不正です", SaveProblem::WriteFailed);
    if (FolderDescriptor() < 0) {
        return FailToWrite(name, "保存先を開けていません", SaveProblem::FolderReadOnly);
    }
    if (unreadableFiles.contains(name)) {
        return FailToWrite(name, "読めなかったファイルは上書きしません", SaveProblem::FileUnreadable);
    }
    if (damagedFilesWithoutCopy.contains(name) && !CopyAside(name)) {
        return FailToWrite(name, "壊れた内容をまだ退避できていません", ProblemOfCopy());
    }
    damagedFilesWithoutCopy.erase(name);
    if (const int error = Replace(name, bytes)) {
        return FailToWrite(name, std::strerror(error), SaveStatus::OfError(error));
    }
    if (!OnChanged()) return FailToWrite(name, "保存先が内容を保持できません", ProblemOfBackend());
    SaveStatus::Set(SaveProblem::None);
    return true;
}

void Storage::KeepDamagedPart(const std::string& name, const std::string& part, std::string_view bytes) {
    if (!damagedParts.insert(part).second) return;
    WarnOfDamage(part);
    if (!WriteCopy(part, bytes)) damagedFilesWithoutCopy.insert(name);
}

void Storage::KeepDamaged(const std::string& name) {
    WarnOfDamage(name);
    if (IsPlainFileName(name) && !CopyAside(name)) damagedFilesWithoutCopy.insert(name);
}
