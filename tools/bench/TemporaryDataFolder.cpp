/*
 * Makes a uniquely named folder under the system's temporary directory, sets up the headless
 * platform on it with a fixed seed, and removes it with its contents on destruction.
 */
#include "TemporaryDataFolder.h"

#include <cstdlib>
#include <stdexcept>

#include "base/Log.h"
#include "platform/headless/Headless.h"

namespace {

std::filesystem::path MakeFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "dexhall-bench-XXXXXX";
    // mkdtemp replaces the six X's in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

}  // namespace

TemporaryDataFolder::TemporaryDataFolder() : path(MakeFolder()) {
    // Information would break up the table of results.
    Log::SetSink([](Log::Level level, std::string_view message) {
        if (level != Log::Level::Info) Log::Print(level, message);
    });
    Headless::SetUp(path, /*seed=*/1);
}

TemporaryDataFolder::~TemporaryDataFolder() {
    // With an error code, remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
