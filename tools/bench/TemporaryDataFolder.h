// Sets up the headless platform on an empty data folder, which goes again with this object.
#pragma once

#include <filesystem>

class TemporaryDataFolder {
public:
    TemporaryDataFolder();
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;
    ~TemporaryDataFolder();

    const std::filesystem::path path;
};
