/*
 * Looks a name up by walking the folder's whole tree anew on each call, and reads a match into
 * memory in full.
 */
#include "server/ServedFolder.h"

#include <fstream>
#include <sstream>

std::optional<std::filesystem::path> ServedFolder::Find(const std::string& name) const {
    std::error_code ignored;
    // Given an error code, a root that is empty or missing yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ignored)) {
        if (entry.path().lexically_relative(root).string() == name && entry.is_regular_file()) {
            return entry.path();
        }
    }
    return std::nullopt;
}

std::optional<std::string> ServedFolder::Read(const std::string& name) const {
    const auto path = Find(name);
    if (!path) return std::nullopt;
    std::ifstream file(*path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}
