// The base of every fixture: a temporary data folder, seeded chance, and a watch on the log.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "driver/TemporaryFolder.h"

// A test fails on any logged error that it did not take with TakeErrors.
class DataTest : public testing::Test {
protected:
    DataTest();
    ~DataTest() override;

    // The messages since the last call.
    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeWarnings();
    std::vector<std::string> TakeInfos();
    const std::vector<std::string>& Warnings() const { return warnings; }

    // Files of the data folder, behind the game's back.
    std::string ReadFile(const std::string& name) const;
    void WriteFile(const std::string& name, const std::string& bytes) const;
    std::vector<std::string> FileNames() const;

    const TemporaryFolder temporaryFolder;
    const std::filesystem::path& dataFolder = temporaryFolder.path;

private:
    std::vector<std::string> errors, warnings, infos;
};
