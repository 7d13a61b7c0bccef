#include "server/LogStore.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <map>
#include <random>

namespace fs = std::filesystem;

namespace {

// Marks the files that are ours to remove.
constexpr const char* logExtension = ".handlog";

std::string RandomId() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}", entropy(), entropy());
}

constexpr std::size_t idLength = 16;

bool IsId(std::string_view id) {
    return id.size() == idLength && id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string FileName(const LogStore::Ids& ids) {
    return ids.first + "-" + ids.second + logExtension;
}

}  // namespace

LogStore::LogStore(const fs::path& keptFolder)
    : isTemporary(keptFolder.empty()),
      folder(isTemporary ? fs::temp_directory_path() / ("dexhall-logs-" + RandomId()) : keptFolder) {
    // The file names are the keys to the logs.
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
}

LogStore::~LogStore() {
    std::error_code ignored;
    if (isTemporary) fs::remove_all(folder, ignored);
}

LogStore::Ids LogStore::Add(const std::string& log) {
    const std::lock_guard lock(mutex);
    MakeRoom();
    const Ids ids{RandomId(), RandomId()};
    // Made private from the start, whatever the folder lets others do.
    constexpr mode_t ownerOnly = S_IRUSR | S_IWUSR;
    const int file =
        open((folder / FileName(ids)).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly);
    std::string_view rest = log;
    while (file >= 0 && !rest.empty()) {
        const ssize_t written = write(file, rest.data(), rest.size());
        if (written <= 0) break;
        rest.remove_prefix(written);
    }
    if (file < 0 || close(file) != 0 || !rest.empty()) {
        throw std::runtime_error("cannot write to " + folder.string());
    }
    return ids;
}

// The ids are checked to be such as Add makes, so the name is looked up at once however full the folder is,
// and leads nowhere else.
std::optional<fs::path> LogStore::Find(const Ids& ids) const {
    if (!IsId(ids.first) || !IsId(ids.second)) return std::nullopt;
    const fs::path file = folder / FileName(ids);
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(file, error))) return std::nullopt;
    return file;
}

void LogStore::MakeRoom() {
    std::multimap<fs::file_time_type, fs::path> byAge;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == logExtension) byAge.emplace(entry.last_write_time(), entry.path());
    }
    while (byAge.size() >= maxLogs) fs::remove(byAge.extract(byAge.begin()).mapped());
}
