#include "support/AppTest.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Storage.h"
#include "store/UserData.h"
#include "support/Offscreen.h"

void AppTest::LaunchIn(const std::string& language) {
    UserData::SetLocalizeSetting(language);
    Launch();
}

void AppTest::Restart() {
    Quit();
    Storage::Open(dataFolder);
    Launch();
}

void AppTest::Screenshot(const std::string& name) {
    App().Paint();
    EXPECT_THAT(Warnings(), testing::Each(testing::Not(testing::StartsWith("Font:")))) << name;

    const char* const folder = std::getenv("DEXHALL_SCREENSHOTS");
    if (!folder) return;
    int width = 1280, height = 720;
    if (const char* const size = std::getenv("DEXHALL_SCREENSHOT_SIZE"))
        std::sscanf(size, "%dx%d", &width, &height);
    std::filesystem::create_directories(folder);
    const std::string file = name + (UserData::IsEnglish() ? "-en.png" : "-ja.png");
    SavePng(RenderOffscreen(App(), width, height), std::filesystem::path(folder) / file);
}
