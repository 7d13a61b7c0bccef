// Where the running program lies, with its assets and the other programs of the build.
#pragma once

#include <filesystem>

inline std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}
