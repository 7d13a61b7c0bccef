#include "platform/Storage.h"

#include <filesystem>

void Storage::Open(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
}
