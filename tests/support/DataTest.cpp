/*
 * Collects what is logged during a test into one list per level, and reads and writes the data
 * folder directly. The sink is set before the headless platform, so messages from the set-up are
 * caught as well.
 */
#include "support/DataTest.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "base/Log.h"
#include "platform/headless/Headless.h"

namespace fs = std::filesystem;

DataTest::DataTest() {
    Log::SetSink([this](Log::Level level, std::string_view message) {
        auto& list = level == Log::Level::Error ? errors : level == Log::Level::Warning ? warnings : infos;
        list.emplace_back(message);
    });
    Headless::SetUp(dataFolder, /*seed=*/1);
}

DataTest::~DataTest() {
    // The sink holds a pointer to this fixture, so it must go before the lists do.
    Log::SetSink({});
    // Derived fixtures are destroyed first, so errors logged while they quit the application count
    // too.
    EXPECT_THAT(errors, testing::IsEmpty()) << "errors were logged";
}

std::vector<std::string> DataTest::TakeErrors() {
    // The list is left empty, so errors taken here no longer fail the test at its end.
    return std::exchange(errors, {});
}

std::vector<std::string> DataTest::TakeWarnings() {
    return std::exchange(warnings, {});
}

std::vector<std::string> DataTest::TakeInfos() {
    return std::exchange(infos, {});
}

std::string DataTest::ReadFile(const std::string& name) const {
    std::ostringstream bytes;
    // A missing file gives an empty string, just as an empty file does.
    bytes << std::ifstream(dataFolder / name, std::ios::binary).rdbuf();
    return bytes.str();
}

void DataTest::WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(dataFolder / name, std::ios::binary) << bytes;
}

std::vector<std::string> DataTest::FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dataFolder)) names.push_back(entry.path().filename());
    // The order of a directory_iterator is unspecified; sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}
