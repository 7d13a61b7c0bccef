// Reads a tar archive, as `tar --format=ustar` writes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tar {

struct File {
    std::string name;  // without its folders
    std::string_view bytes;
};

// The archive's regular files in order, pointing into `archive`. Nothing when it is no archive or is cut off.
std::optional<std::vector<File>> Read(std::string_view archive);

}  // namespace Tar
