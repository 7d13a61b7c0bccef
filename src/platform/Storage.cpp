#include "platform/Storage.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "base/Strings.h"
#include "platform/CopyTracker.h"
#include "platform/Pending.h"
#include "platform/SaveQueue.h"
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

// A descriptor that closes with its owner.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : descriptor(descriptor) {}
    Descriptor(int folder, const std::string& name, int flags)
        : descriptor(openat(folder, name.c_str(), flags, fileMode)) {}
    Descriptor(Descriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(descriptor, other.descriptor);
        return *this;
    }
    ~Descriptor() {
        if (IsOpen()) close(descriptor);
    }

    bool IsOpen() const { return descriptor >= 0; }
    int Get() const { return descriptor; }

private:
    int descriptor = -1;
};

// Why a file was not saved. A file's own failure is that something else stands in its place, or that it
// could not be read; such a file is kept as it is for the rest of the run. Any other failure is the device's,
// and the files that wait behind it wait on.
struct Failure {
    SaveProblem problem;
    std::string reason;
    bool isFilesOwn = false;
};

// What the latest Write left, for Kept and Holds.
struct LatestWrite {
    std::string name;
    SaveProblem problem = SaveProblem::None;
    int change = 0;
    bool isHeld = false;
};

// All that one opened folder knows; Open begins it anew.
struct OpenFolder {
    std::string path;
    Descriptor folder;
    std::set<std::string> unreadableFiles;
    std::set<std::string> damagedFilesWithoutCopy;
    std::set<std::string> damagedParts;
    SaveQueue waiting;
    double secondsSinceAttempt = 0;
    // Each file's failure is logged once, and again only for another reason.
    std::map<std::string, std::string> reportedFailures;
    CopyTracker copies;
    LatestWrite latestWrite;
};

OpenFolder state;
int openCount = 0;

int FolderDescriptor() {
    return state.folder.Get();
}

// What a saved file's place holds when it is no file of its own.
int ErrorOfKind(mode_t mode) {
    if (S_ISLNK(mode)) return ELOOP;
    return S_ISDIR(mode) ? EISDIR : EINVAL;
}

// These return 0, or the errno that stopped them.

int ReadWhole(const std::string& name, std::string& bytes) {
    // A pipe in the file's place would block the game until someone wrote to it.
    const Descriptor file(FolderDescriptor(), name, O_RDONLY | O_NONBLOCK | savedFileFlags);
    struct stat status;
    if (!file.IsOpen() || fstat(file.Get(), &status) != 0) return errno;
    if (!S_ISREG(status.st_mode)) return ErrorOfKind(status.st_mode);
    bytes.reserve(status.st_size);
    char chunk[readChunk];
    for (ssize_t count; (count = read(file.Get(), chunk, sizeof chunk)) != 0;) {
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

int WriteAndFlush(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(file.Get(), bytes.data(), bytes.size());
        if (count > 0) bytes.remove_prefix(count);
        if (count < 0 && errno != EINTR) return errno;
    }
    return fsync(file.Get()) == 0 ? 0 : errno;
}

// The file is made under a fresh name only if nothing has that name yet, so nobody can plant it beforehand.
// `temporary` stays empty unless the file was made.
int WriteTemporary(std::string& temporary, std::string_view bytes) {
    for (int attempt = 0; attempt < temporaryNameAttempts; ++attempt) {
        const std::string name = TemporaryName();
        const Descriptor file(FolderDescriptor(), name, O_WRONLY | O_CREAT | O_EXCL | savedFileFlags);
        if (file.IsOpen()) {
            temporary = name;
            return WriteAndFlush(file, bytes);
        }
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

// What stands in the file's place has been looked at.
int Replace(const std::string& name, std::string_view bytes) {
    std::string temporary;
    int error = WriteTemporary(temporary, bytes);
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

// The reasons that the notice may tell, all derived from what stands now.
void UpdateStatus() {
    std::vector<SaveProblem> standing{state.waiting.Problem(), state.copies.Problem()};
    if (!state.unreadableFiles.empty()) standing.push_back(SaveProblem::FileUnreadable);
    SaveStatus::Set(standing);
}

void Report(const std::string& name, const Failure& failure) {
    const auto [reported, isNew] = state.reportedFailures.try_emplace(name, failure.reason);
    if (!isNew && reported->second == failure.reason) return;
    reported->second = failure.reason;
    Log::Error(fmt::format("Storage:「{}」を保存できません: {}", name, failure.reason));
}

void ReportSaved(const std::string& name) {
    if (state.reportedFailures.erase(name)) Log::Info(fmt::format("Storage:「{}」を保存できました", name));
}

// Numbers a change to the folder and tells the backend of it.
void TellBackend() {
    const int change = state.copies.Begin();
    state.copies.Told(change, Storage::OnChanged(change));
}

Failure FailureOfError(int error) {
    return {SaveStatus::OfError(error), std::strerror(error)};
}

// What stands in a file's place, when that is no file of its own, is kept as it is.
Failure FilesOwnFailure(int error) {
    return {SaveProblem::FileUnreadable, std::strerror(error), true};
}

// A file that stays damaged over many starts is copied only once. A name that something else holds is passed
// over.
std::optional<Failure> WriteCopy(const std::string& name, std::string_view bytes) {
    for (int number = 1;; ++number) {
        const std::string copyName = fmt::format("{}.damaged{}", name, number);
        struct stat status;
        if (fstatat(FolderDescriptor(), copyName.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (const int error = Replace(copyName, bytes)) return FailureOfError(error);
            TellBackend();
            return std::nullopt;
        }
        if (std::string copy; ReadWhole(copyName, copy) == 0 && copy == bytes) return std::nullopt;
    }
}

std::optional<Failure> CopyAside(const std::string& name) {
    std::string bytes;
    if (const int error = ReadWhole(name, bytes)) {
        return error == ENOENT ? std::nullopt : std::optional(FilesOwnFailure(error));
    }
    return WriteCopy(name, bytes);
}

// Only a start opens the folder. One that appears later, such as a disk put in, holds files that the game has
// not read, and took defaults for.
bool OpenTheFolder() {
    // The player chose the folder, so it may be a link; what lies in it is not followed.
    state.folder = Descriptor(open(state.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!state.folder.IsOpen()) return false;
    RemoveLeftOvers();
    return true;
}

// Nothing has been saved in a folder that is not there. What lies in one that cannot be opened is kept.
bool FolderMayExist() {
    struct stat status;
    return stat(state.path.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

// Saves one file: nothing, or why not.
std::optional<Failure> Save(const std::string& name, std::string_view bytes) {
    if (FolderDescriptor() < 0) return Failure{SaveProblem::FolderReadOnly, "保存先を開けていません"};
    if (state.damagedFilesWithoutCopy.contains(name)) {
        if (auto failure = CopyAside(name)) return failure;
        state.damagedFilesWithoutCopy.erase(name);
    }
    if (const int error = CheckPlace(name)) return FilesOwnFailure(error);
    if (const int error = Replace(name, bytes)) return FailureOfError(error);
    return std::nullopt;
}

// In order, up to the first failure of the device's.
void SaveInOrder() {
    state.secondsSinceAttempt = 0;
    while (const SaveQueue::File* file = state.waiting.Front()) {
        const std::optional<Failure> failure = Save(file->name, file->bytes);
        if (!failure) {
            ReportSaved(file->name);
            TellBackend();
        } else {
            Report(file->name, *failure);
            if (!failure->isFilesOwn) {
                state.waiting.FrontFailed(failure->problem);
                break;
            }
            state.unreadableFiles.insert(file->name);
        }
        state.waiting.PopFront();
    }
    UpdateStatus();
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
    // Change numbers go on, so that a late answer to a copy of the folder before is not taken for this one's.
    state = OpenFolder{.path = folder, .copies = CopyTracker(state.copies.Latest())};
    ++openCount;
    UpdateStatus();
    if (const int error = MakeFolder(folder)) {
        Log::Error(fmt::format("Storage: 保存先「{}」を作れません: {}", folder, std::strerror(error)));
    } else if (!OpenTheFolder()) {
        Log::Error(fmt::format("Storage: 保存先「{}」を開けません: {}", folder, std::strerror(errno)));
    }
}

const std::string& Storage::Folder() {
    return state.path;
}

int Storage::OpenCount() {
    return openCount;
}

std::optional<std::string> Storage::Read(const std::string& name) {
    if (!IsPlainFileName(name)) {
        Log::Error(fmt::format("Storage:「{}」を読めません: ファイル名が不正です", name));
        return std::nullopt;
    }
    if (const SaveQueue::File* file = state.waiting.Find(name)) return file->bytes;
    if (FolderDescriptor() < 0 && !FolderMayExist()) return std::nullopt;
    std::string bytes;
    const int error = ReadWhole(name, bytes);
    state.unreadableFiles.erase(name);
    if (error != 0 && error != ENOENT) {
        state.unreadableFiles.insert(name);
        Log::Error(fmt::format("Storage:「{}」を読めません: {}", name, std::strerror(error)));
    }
    UpdateStatus();
    if (error == 0) return bytes;
    return std::nullopt;
}

bool Storage::Write(const std::string& name, std::string_view bytes, Place place) {
    LatestWrite& latest = state.latestWrite;
    latest = {.name = name, .problem = SaveProblem::WriteFailed};
    const auto refuse = [&](std::string_view reason) {
        Log::Error(fmt::format("Storage:「{}」を保存できません: {}", name, reason));
        return false;
    };
    if (state.path.empty()) return refuse("保存先が開かれていません");
    if (!IsPlainFileName(name)) return refuse("ファイル名が不正です");
    if (state.unreadableFiles.contains(name)) {
        Report(name, {SaveProblem::FileUnreadable, "読めなかったファイルは上書きしません"});
        latest.problem = SaveProblem::FileUnreadable;
        return false;
    }
    state.waiting.Put(name, bytes, place == Place::Last);
    SaveInOrder();
    latest.change = state.copies.Latest();
    const bool isWaiting = IsWaiting(name);
    latest.isHeld = isWaiting || !state.unreadableFiles.contains(name);
    latest.problem = isWaiting                              ? state.waiting.Problem()
                     : state.unreadableFiles.contains(name) ? SaveProblem::FileUnreadable
                                                            : state.copies.OutcomeNow(latest.change);
    return latest.problem == SaveProblem::None;
}

bool Storage::WriteOrDrop(const std::string& name, std::string_view bytes) {
    std::optional<SaveQueue::File> waited;
    if (const SaveQueue::File* file = state.waiting.Find(name)) waited = *file;
    if (Write(name, bytes)) return true;
    if (state.waiting.Take(name)) {
        state.latestWrite.isHeld = false;
        if (waited) state.waiting.PutBack(std::move(*waited));
    }
    UpdateStatus();
    return false;
}

bool Storage::IsWaiting(const std::string& name) {
    return state.waiting.Find(name) != nullptr;
}

bool Storage::Holds(const std::string& name) {
    return state.latestWrite.name == name && state.latestWrite.isHeld;
}

void Storage::PassTime(double seconds) {
    if (state.waiting.IsEmpty() && !state.copies.IsWorthCopyingAgain()) return;
    state.secondsSinceAttempt += seconds;
    if (state.secondsSinceAttempt < Storage::retrySeconds) return;
    SaveWaiting();
}

void Storage::SaveWaiting() {
    if (!state.waiting.IsEmpty()) SaveInOrder();
    state.secondsSinceAttempt = 0;
    // The backend sends again what its copies lost.
    if (state.copies.IsWorthCopyingAgain()) TellBackend();
    UpdateStatus();
}

Pending<SaveProblem> Storage::Kept() {
    const LatestWrite& latest = state.latestWrite;
    if (latest.problem == SaveProblem::None) return state.copies.Outcome(latest.change);
    Pending<SaveProblem> outcome;
    outcome.Put(latest.problem);
    return outcome;
}

void Storage::CopyEnded(int change, SaveProblem problem) {
    state.copies.Ended(change, problem);
    UpdateStatus();
}

void Storage::KeepDamagedPart(const std::string& name, const std::string& part, std::string_view bytes) {
    if (!state.damagedParts.insert(part).second) return;
    WarnOfDamage(part);
    if (const auto failure = WriteCopy(part, bytes)) {
        Report(part + ".damaged", *failure);
        state.damagedFilesWithoutCopy.insert(name);
    }
    UpdateStatus();
}

void Storage::KeepDamaged(const std::string& name) {
    WarnOfDamage(name);
    if (!IsPlainFileName(name)) return;
    // A file that cannot even be read is kept as it is anyway.
    if (const auto failure = CopyAside(name)) {
        if (failure->isFilesOwn) {
            state.unreadableFiles.insert(name);
        } else {
            Report(name + ".damaged", *failure);
            state.damagedFilesWithoutCopy.insert(name);
        }
    }
    UpdateStatus();
}
