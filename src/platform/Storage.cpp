#include "platform/Storage.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

#include "base/Log.h"
#include "base/Strings.h"
#include "platform/SaveStatus.h"

namespace {

constexpr mode_t fileMode = 0666;  // less the user's umask
constexpr std::size_t readChunk = 16 * 1024;

std::string dataFolder;
int openCount = 0;
std::set<std::string> unreadableFiles;
std::set<std::string> damagedFilesWithoutCopy;
std::set<std::string> damagedParts;

class File {
public:
    File(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, fileMode)) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (IsOpen()) close(descriptor);
    }

    bool IsOpen() const { return descriptor >= 0; }

    const int descriptor;
};

std::string PathOf(const std::string& name) {
    return dataFolder + "/" + name;
}

// These three return 0, or the errno that stopped them.

int ReadWhole(const std::string& path, std::string& bytes) {
    const File file(path, O_RDONLY);
    struct stat status;
    if (!file.IsOpen() || fstat(file.descriptor, &status) != 0) return errno;
    bytes.reserve(status.st_size);
    char chunk[readChunk];
    for (ssize_t count; (count = read(file.descriptor, chunk, sizeof chunk)) != 0;) {
        if (count > 0) bytes.append(chunk, count);
        if (count < 0 && errno != EINTR) return errno;
    }
    return 0;
}

int WriteAndFlush(const std::string& path, std::string_view bytes) {
    const File file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) return errno;
    while (!bytes.empty()) {
        const ssize_t count = write(file.descriptor, bytes.data(), bytes.size());
        if (count > 0) bytes.remove_prefix(count);
        if (count < 0 && errno != EINTR) return errno;
    }
    return fsync(file.descriptor) == 0 ? 0 : errno;
}

int Replace(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    int error = WriteAndFlush(temporary, bytes);
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        return error;
    }
    // The new name outlives a power cut only once the folder is flushed. Not every file system can do that.
    if (const File folder(dataFolder, O_RDONLY); folder.IsOpen()) fsync(folder.descriptor);
    return 0;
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

// A file that stays damaged over many starts is copied only once.
bool WriteCopy(const std::string& name, std::string_view bytes) {
    for (int number = 1;; ++number) {
        const std::string copyName = fmt::format("{}.damaged{}", name, number);
        if (access(PathOf(copyName).c_str(), F_OK) != 0) return Storage::Write(copyName, bytes);
        if (std::string copy; ReadWhole(PathOf(copyName), copy) == 0 && copy == bytes) return true;
    }
}

bool CopyAside(const std::string& name) {
    std::string bytes;
    if (const int error = ReadWhole(PathOf(name), bytes)) return error == ENOENT;
    return WriteCopy(name, bytes);
}

void WarnOfDamage(const std::string& name) {
    Log::Warning(
        fmt::format("Storage:「{}」が壊れています。読める項目だけを使い、元の内容は退避します", name));
}

}  // namespace

void Storage::Open(const std::string& folder) {
    dataFolder = folder;
    ++openCount;
    unreadableFiles.clear();
    damagedFilesWithoutCopy.clear();
    damagedParts.clear();
    SaveStatus::Set(SaveProblem::None);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error(fmt::format("Storage: 保存先「{}」を作れません: {}", folder, error.message()));
}

const std::string& Storage::Folder() {
    return dataFolder;
}

int Storage::OpenCount() {
    return openCount;
}

std::optional<std::string> Storage::Read(const std::string& name) {
    std::string bytes;
    const int error = IsPlainFileName(name) ? ReadWhole(PathOf(name), bytes) : EINVAL;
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
    if (unreadableFiles.contains(name)) {
        return FailToWrite(name, "読めなかったファイルは上書きしません", SaveProblem::FileUnreadable);
    }
    if (damagedFilesWithoutCopy.contains(name) && !CopyAside(name)) {
        return FailToWrite(name, "壊れた内容をまだ退避できていません", ProblemOfCopy());
    }
    damagedFilesWithoutCopy.erase(name);
    if (const int error = Replace(PathOf(name), bytes)) {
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
