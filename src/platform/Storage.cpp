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
#include <vector>

#include "base/Log.h"
#include "base/Strings.h"
#include "platform/Pending.h"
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

// Why a file was not saved. A file's own failure is that something else stands in its place, or that it
// could not be read; such a file is kept as it is for the rest of the run. Any other failure is the device's,
// and the files that wait behind it wait on.
struct Failure {
    SaveProblem problem;
    std::string reason;
};

// The files whose saves failed, with their newest content, in the order in which they first waited: a newer
// content of a hand log still goes before the session list that waited for the older one. A list that names
// a log which began to wait after it moves behind that log.
struct WaitingFile {
    std::string name;
    std::string bytes;
};
std::vector<WaitingFile> waiting;
// Why the first of them was not saved the last time that it was tried.
SaveProblem waitingProblem = SaveProblem::None;
double secondsSinceAttempt = 0;

// Each file's failure is logged once, and again only for another reason.
std::map<std::string, std::string> reportedFailures;

// The browser's word on its copies: each change to the folder is numbered.
int changeCount = 0;
int answeredChange = 0;
// The latest change that came before the backend's latest failure was known.
int changeAtBackendFailure = 0;
SaveProblem backendProblem = SaveProblem::None;
std::vector<std::pair<int, Pending<SaveProblem>>> copyWaiters;

// The outcome of the latest Write, and the change that it made.
SaveProblem lastWriteProblem = SaveProblem::None;
int lastWriteChange = 0;

// The notice tells the latest reason while that still holds.
SaveProblem latestProblem = SaveProblem::None;

void UpdateStatus() {
    std::vector<SaveProblem> standing;
    if (!waiting.empty()) standing.push_back(waitingProblem);
    if (backendProblem != SaveProblem::None) standing.push_back(backendProblem);
    if (!unreadableFiles.empty()) standing.push_back(SaveProblem::FileUnreadable);
    if (standing.empty()) return SaveStatus::Set(SaveProblem::None);
    const bool isLatestStanding =
        std::find(standing.begin(), standing.end(), latestProblem) != standing.end();
    SaveStatus::Set(isLatestStanding ? latestProblem : standing.front());
}

void Report(const std::string& name, const Failure& failure) {
    latestProblem = failure.problem;
    const auto [reported, isNew] = reportedFailures.try_emplace(name, failure.reason);
    if (!isNew && reported->second == failure.reason) return;
    reported->second = failure.reason;
    Log::Error(fmt::format("Storage:「{}」を保存できません: {}", name, failure.reason));
}

void ReportSaved(const std::string& name) {
    if (reportedFailures.erase(name)) Log::Info(fmt::format("Storage:「{}」を保存できました", name));
}

// For a name that can never be saved.
bool Refuse(const std::string& name, std::string_view reason) {
    Log::Error(fmt::format("Storage:「{}」を保存できません: {}", name, reason));
    lastWriteProblem = SaveProblem::WriteFailed;
    return false;
}

// Tells the backend. False when it already knows that it cannot keep the change.
bool TellBackend() {
    const Storage::Copy copy = Storage::OnChanged(++changeCount);
    if (copy == Storage::Copy::Made) answeredChange = changeCount;
    if (copy != Storage::Copy::Refused) return true;
    answeredChange = changeCount;
    if (backendProblem == SaveProblem::None) backendProblem = SaveProblem::BrowserRefuses;
    latestProblem = backendProblem;
    changeAtBackendFailure = changeCount;
    return false;
}

std::optional<Failure> FailureOfError(int error) {
    return Failure{SaveStatus::OfError(error), std::strerror(error)};
}

// What stands in a file's place, when that is no file of its own, is kept as it is.
std::optional<Failure> KeepInPlace(const std::string& name, int error) {
    unreadableFiles.insert(name);
    return Failure{SaveProblem::FileUnreadable, std::strerror(error)};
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
        return error == ENOENT ? std::nullopt : KeepInPlace(name, error);
    }
    return WriteCopy(name, bytes);
}

// Only a start opens the folder. One that appears later, such as a disk put in, holds files that the game has
// not read, and took defaults for.
bool OpenFolder() {
    if (Storage::MakeFolder(dataFolder) != 0) return false;
    // The player chose the folder, so it may be a link; what lies in it is not followed.
    folderFile.emplace(AT_FDCWD, dataFolder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (!folderFile->IsOpen()) {
        folderFile.reset();
        return false;
    }
    RemoveLeftOvers();
    return true;
}

// Nothing has been saved in a folder that is not there. What lies in one that cannot be opened is kept.
bool FolderMayExist() {
    struct stat status;
    return stat(dataFolder.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

// Saves one file: nothing, or why not.
std::optional<Failure> Save(const std::string& name, std::string_view bytes) {
    if (FolderDescriptor() < 0) return Failure{SaveProblem::FolderReadOnly, "保存先を開けていません"};
    if (damagedFilesWithoutCopy.contains(name)) {
        if (auto failure = CopyAside(name)) return failure;
        damagedFilesWithoutCopy.erase(name);
    }
    if (const int error = CheckPlace(name)) return KeepInPlace(name, error);
    if (const int error = Replace(name, bytes)) return FailureOfError(error);
    return std::nullopt;
}

// In order, up to the first failure of the device's.
void SaveInOrder() {
    secondsSinceAttempt = 0;
    while (!waiting.empty()) {
        const WaitingFile& file = waiting.front();
        const std::optional<Failure> failure = Save(file.name, file.bytes);
        if (failure) Report(file.name, *failure);
        if (!failure) {
            ReportSaved(file.name);
            if (!TellBackend()) lastWriteProblem = backendProblem;
        }
        if (failure && !unreadableFiles.contains(file.name)) {
            waitingProblem = failure->problem;
            break;
        }
        waiting.erase(waiting.begin());
    }
    UpdateStatus();
}

std::vector<WaitingFile>::iterator FindWaiting(const std::string& name) {
    return std::find_if(waiting.begin(), waiting.end(),
                        [&](const WaitingFile& file) { return file.name == name; });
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
    waiting.clear();
    reportedFailures.clear();
    backendProblem = latestProblem = lastWriteProblem = SaveProblem::None;
    lastWriteChange = answeredChange = changeCount;
    copyWaiters.clear();
    folderFile.reset();
    UpdateStatus();
    if (const int error = MakeFolder(folder)) {
        Log::Error(fmt::format("Storage: 保存先「{}」を作れません: {}", folder, std::strerror(error)));
    } else if (!OpenFolder()) {
        Log::Error(fmt::format("Storage: 保存先「{}」を開けません: {}", folder, std::strerror(errno)));
    }
}

const std::string& Storage::Folder() {
    return dataFolder;
}

int Storage::OpenCount() {
    return openCount;
}

std::optional<std::string> Storage::Read(const std::string& name) {
    if (!IsPlainFileName(name)) {
        Log::Error(fmt::format("Storage:「{}」を読めません: ファイル名が不正です", name));
        return std::nullopt;
    }
    if (const auto file = FindWaiting(name); file != waiting.end()) return file->bytes;
    if (FolderDescriptor() < 0 && !FolderMayExist()) return std::nullopt;
    std::string bytes;
    const int error = ReadWhole(name, bytes);
    const bool wasUnreadable = unreadableFiles.erase(name) > 0;
    if (error != 0 && error != ENOENT) {
        unreadableFiles.insert(name);
        if (!wasUnreadable) latestProblem = SaveProblem::FileUnreadable;
        Log::Error(fmt::format("Storage:「{}」を読めません: {}", name, std::strerror(error)));
    }
    UpdateStatus();
    if (error == 0) return bytes;
    return std::nullopt;
}

bool Storage::Write(const std::string& name, std::string_view bytes, Place place) {
    if (dataFolder.empty()) return Refuse(name, "保存先が開かれていません");
    if (!IsPlainFileName(name)) return Refuse(name, "ファイル名が不正です");
    if (unreadableFiles.contains(name)) {
        Report(name, {SaveProblem::FileUnreadable, "読めなかったファイルは上書きしません"});
        UpdateStatus();
        lastWriteProblem = SaveProblem::FileUnreadable;
        return false;
    }
    if (const auto file = FindWaiting(name); file == waiting.end()) {
        waiting.push_back({name, std::string(bytes)});
    } else if (place == Place::Kept) {
        file->bytes = bytes;
    } else {
        waiting.erase(file);
        waiting.push_back({name, std::string(bytes)});
    }
    lastWriteProblem = SaveProblem::None;
    SaveInOrder();
    if (IsWaiting(name) || unreadableFiles.contains(name)) {
        lastWriteProblem = IsWaiting(name) ? waitingProblem : SaveProblem::FileUnreadable;
        return false;
    }
    lastWriteChange = changeCount;
    return lastWriteProblem == SaveProblem::None;
}

bool Storage::WriteOrDrop(const std::string& name, std::string_view bytes) {
    const auto file = FindWaiting(name);
    const auto place = file - waiting.begin();
    const std::optional<WaitingFile> waited =
        file == waiting.end() ? std::nullopt : std::optional<WaitingFile>(*file);
    if (Write(name, bytes)) return true;
    if (const auto still = FindWaiting(name); still != waiting.end()) waiting.erase(still);
    if (waited) waiting.insert(waiting.begin() + std::min(place, waiting.end() - waiting.begin()), *waited);
    UpdateStatus();
    return false;
}

bool Storage::IsWaiting(const std::string& name) {
    return FindWaiting(name) != waiting.end();
}

void Storage::PassTime(double seconds) {
    if (waiting.empty()) return;
    secondsSinceAttempt += seconds;
    if (secondsSinceAttempt >= Storage::retrySeconds) SaveInOrder();
}

void Storage::SaveWaiting() {
    if (!waiting.empty()) SaveInOrder();
}

Pending<SaveProblem> Storage::Kept() {
    Pending<SaveProblem> outcome;
    if (lastWriteProblem != SaveProblem::None || lastWriteChange <= answeredChange) {
        outcome.Put(lastWriteProblem);
    } else {
        copyWaiters.emplace_back(lastWriteChange, outcome);
    }
    return outcome;
}

void Storage::CopyEnded(int change, SaveProblem problem) {
    answeredChange = std::max(answeredChange, change);
    if (problem != SaveProblem::None) {
        backendProblem = latestProblem = problem;
        changeAtBackendFailure = changeCount;
    } else if (change > changeAtBackendFailure) {
        // This copy was made after the failure was known, so it holds again what that one lost.
        backendProblem = SaveProblem::None;
    }
    std::erase_if(copyWaiters, [&](const auto& waiter) {
        if (waiter.first > change) return false;
        waiter.second.Put(problem);
        return true;
    });
    UpdateStatus();
}

void Storage::KeepDamagedPart(const std::string& name, const std::string& part, std::string_view bytes) {
    if (!damagedParts.insert(part).second) return;
    WarnOfDamage(part);
    if (const auto failure = WriteCopy(part, bytes)) {
        Report(part + ".damaged", *failure);
        damagedFilesWithoutCopy.insert(name);
    }
}

void Storage::KeepDamaged(const std::string& name) {
    WarnOfDamage(name);
    if (!IsPlainFileName(name)) return;
    // A file that cannot even be read is kept as it is anyway.
    if (const auto failure = CopyAside(name); failure && !unreadableFiles.contains(name)) {
        Report(name + ".damaged", *failure);
        damagedFilesWithoutCopy.insert(name);
    }
    UpdateStatus();
}
