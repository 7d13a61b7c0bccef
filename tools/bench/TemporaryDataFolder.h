// Sets up the headless platform on an empty data folder, which goes again with this object.
#pragma once

#include "base/Log.h"
#include "driver/TemporaryFolder.h"
#include "platform/headless/Headless.h"

struct TemporaryDataFolder : TemporaryFolder {
    TemporaryDataFolder() {
        // Information would break up the table of results.
        Log::SetSink([](Log::Level level, std::string_view message) {
            if (level != Log::Level::Info) Log::Print(level, message);
        });
        Headless::SetUp(path, /*seed=*/1);
    }
};
