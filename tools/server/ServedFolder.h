// A folder whose files are handed out by name. A name is only ever compared with what the folder holds,
// so nothing that a client sends becomes a path.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

class ServedFolder {
public:
    // An empty path is a folder without files.
    explicit ServedFolder(std::filesystem::path root) : root(std::move(root)) {}

    // The file of that name, as "index.html" or "icons/app.png"; nothing when there is no such file.
    std::optional<std::filesystem::path> Find(const std::string& name) const;
    // The bytes of the file that Find gives.
    std::optional<std::string> Read(const std::string& name) const;

private:
    std::filesystem::path root;
};
