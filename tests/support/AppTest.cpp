/*
 * Starts, restarts and pictures the application for tests that play it whole. Screenshot paints
 * the screen and checks the log for font warnings in every run, but goes on to render and write a
 * PNG only when the environment names a folder.
 */
#include "support/AppTest.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Scene.h"
#include "platform/SaveStatus.h"
#include "platform/Storage.h"
#include "store/UserData.h"
#include "support/Offscreen.h"

void AppTest::LaunchIn(const std::string& language) {
    // The language is stored before Launch, so that the start already finds it.
    UserData::SetLocalizeSetting(language);
    Launch();
}

void AppTest::Restart() {
    Quit();
    Storage::Open(dataFolder);
    Launch();
}

namespace {

// Lays the notice of a failed save over the screen while it is painted, open or folded, when
// DEXHALL_SCREENSHOT_NOTICE asks for it; unless saves fail already.
class NoticeOnTop {
public:
    NoticeOnTop() {
        const char* const look = std::getenv("DEXHALL_SCREENSHOT_NOTICE");
        // Returning here keeps isLaid false, so the destructor does not clear a problem that the
        // test itself brought about.
        if (!look || SaveStatus::Current() != SaveProblem::None) return;
        isLaid = true;
        SaveStatus::Set(SaveProblem::FileUnreadable);
        if (std::string_view(look) != "folded") return;
        Scene::Root().Find("Kelvo_SystemLayout/SaveNotice").Hide();
        Scene::Root().Find("Kelvo_SystemLayout/SaveMark").Show();
    }
    NoticeOnTop(const NoticeOnTop&) = delete;
    NoticeOnTop& operator=(const NoticeOnTop&) = delete;
    ~NoticeOnTop() {
        if (isLaid) SaveStatus::Set(SaveProblem::None);
    }

private:
    bool isLaid = false;
};

}  // namespace

void AppTest::Screenshot(const std::string& name) {
    // Lives until the end of Screenshot, so the notice is still up when the picture is rendered,
    // and goes on the early return too.
    const NoticeOnTop notice;
    App().Paint();
    EXPECT_THAT(Warnings(), testing::Each(testing::Not(testing::StartsWith("Font:")))) << name;

    const char* const folder = std::getenv("DEXHALL_SCREENSHOTS");
    if (!folder) return;
    int width = 1280, height = 720;
    // "844x390" sets both numbers; a text that does not begin with a number leaves 1280x720.
    if (const char* const size = std::getenv("DEXHALL_SCREENSHOT_SIZE"))
        std::sscanf(size, "%dx%d", &width, &height);
    std::filesystem::create_directories(folder);
    const std::string file = name + (UserData::IsEnglish() ? "-en.png" : "-ja.png");
    SavePng(RenderOffscreen(App(), width, height), std::filesystem::path(folder) / file);
}
