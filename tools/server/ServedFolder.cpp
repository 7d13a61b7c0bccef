#include "server/ServedFolder.h"

#include <fstream>
#include <sstream>

std::optional<std::string> ServedFolder::Read(const std::string& name) const {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ignored)) {
        if (entry.path().lexically_relative(root).string() != name || !entry.is_regular_file()) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        if (!file) break;
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }
    return std::nullopt;
}
