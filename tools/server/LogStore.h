// The uploaded hand logs: one file each, named by two random ids that only the uploader learns.
#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

class LogStore {
public:
    struct Ids {
        std::string first;
        std::string second;
    };

    // Beyond this many, the oldest log makes room.
    static constexpr std::size_t maxLogs = 100;

    // With an empty path the logs lie in a temporary folder, and go with the store.
    explicit LogStore(const std::filesystem::path& keptFolder);
    ~LogStore();

    // Throws when the log cannot be written. Only the server's owner may read it.
    Ids Add(const std::string& log);
    // The log's file, which lasts until enough newer logs have come.
    std::optional<std::filesystem::path> Find(const Ids& ids) const;

private:
    void MakeRoom();

    const bool isTemporary;
    const std::filesystem::path folder;
    mutable std::mutex mutex;
};
