/*
 * Makes a uniquely named folder in the system's temporary directory and removes it with its
 * contents; the destructor ignores a failed removal, since it must not throw.
 */
#include "driver/TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace {

std::filesystem::path MakeFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "dexhall-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

}  // namespace

TemporaryFolder::TemporaryFolder() : path(MakeFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
