/*
 * Keeps one temporary data folder for the whole process and lets each fuzzer reset it between
 * inputs. The folder and the headless backend are set up at the first call that needs them,
 * whichever that is. StartWith empties the folder, writes the input and reopens the storage, in
 * that order, so that nothing of an earlier input is read.
 */
#include "fuzz/FuzzData.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/Log.h"
#include "platform/Storage.h"
#include "platform/headless/Headless.h"

namespace fs = std::filesystem;

namespace {

// Damaged files are copied aside, and a copy is compared with each earlier one: a folder that is never
// emptied would make every input slower than the last.
class Folder {
public:
    Folder() : path(Make()) {
        // The sink is replaced before the setup, so that messages from the setup are dropped too.
        Log::SetSink([](Log::Level, std::string_view) {});
        Headless::SetUp(path, /*seed=*/1);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    void Empty() const {
        for (const auto& entry : fs::directory_iterator(path)) fs::remove_all(entry.path());
    }

    const std::string path;

private:
    static std::string Make() {
        std::string pattern = fs::temp_directory_path() / "dexhall-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }
};

const Folder& TheFolder() {
    // Made at first use and removed at a normal exit. A failed Expect aborts, which runs no
    // destructors, so the folder then stays on disk.
    static const Folder folder;
    return folder;
}

}  // namespace

void FuzzData::StartWith(const std::string& name, std::string_view bytes) {
    TheFolder().Empty();
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before Restart opens the folder.
    std::ofstream(fs::path(TheFolder().path) / name, std::ios::binary).write(bytes.data(), bytes.size());
    Restart();
}

void FuzzData::Restart() {
    Storage::Open(TheFolder().path);
}

std::string FuzzData::ReadFile(const std::string& name) {
    std::ostringstream bytes;
    bytes << std::ifstream(fs::path(TheFolder().path) / name, std::ios::binary).rdbuf();
    return bytes.str();
}

void FuzzData::Expect(bool isTrue, const char* what) {
    if (isTrue) return;
    std::fprintf(stderr, "Broken: %s\n", what);
    std::abort();
}
