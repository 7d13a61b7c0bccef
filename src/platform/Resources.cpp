/*
 * Reads and lists the files below one root folder, which SetFolder has to set before the first
 * call.
 */
#include "platform/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace Resources {
namespace {

fs::path root;

// A template from a downloaded bundle names resources too.
bool StaysInside(const fs::path& path) {
    // Compares whole path components: "a/../b" is refused, "a..b" is not. An absolute path is
    // refused because `root / path` would discard the root.
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

void SetFolder(std::string folder) {
    root = std::move(folder);
}

std::optional<std::string> Read(const std::string& path) {
    if (!StaysInside(path)) return std::nullopt;
    std::error_code error;
    const auto size = fs::file_size(root / path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(root / path, std::ios::binary);
    // A short read, as when the file shrank after it was measured, gives nothing rather than a
    // text padded with zeros.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::vector<std::string> List(const std::string& path) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(root / path, ignored)) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; sorting makes it repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Resources
