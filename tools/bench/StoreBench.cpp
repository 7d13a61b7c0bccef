// The hand logs: saving one more hand, and reading and listing a long history.
#include <benchmark/benchmark.h>

#include "TemporaryDataFolder.h"
#include "driver/Driver.h"
#include "framework/Kelvo_Asset.h"
#include "framework/Kelvo_LayoutBase.h"
#include "framework/Kelvo_LayoutController.h"
#include "store/UserData.h"
#include "ui/Screens.h"

namespace {

constexpr int sessionCount = 200;
constexpr int handsPerSession = 100;
// Leaves out the two heading lines, so a hand has 32 lines of text.
constexpr int linesPerHand = 30;

const SessionEntry session = {.playerCount = 6, .fixHand = "AKs", .BB = 10};

std::string HandText() {
    std::string text =
        "Poker Hand #1: Hold'em No Limit  ($5/$10) - 2026/04/01 20:30:00\nDealt to Hero [As Ks]\n";
    for (int line = 0; line < linesPerHand; ++line)
        text += line % 4 == 0 ? "Hero: raises $20 to $30\n" : "Seat 2: Player2 ($1000 in chips)\n";
    return text;
}

std::string SessionText() {
    std::string text;
    // The hand already ends its last line, so two empty lines follow it, and a session comes to
    // 3,400 lines.
    for (int hand = 0; hand < handsPerSession; ++hand) text += HandText() + "\n\n";
    return text;
}

// Stores 20,000 hands under the ids "0" to "199". It needs a data folder already set up, and
// initialises the store on it before the first save.
void SaveHistory() {
    UserData::Initialize();
    for (int id = 0; id < sessionCount; ++id)
        UserData::SaveLogData(std::to_string(id), SessionText(), session);
}

void LoadAllHandLogs(benchmark::State& state) {
    const TemporaryDataFolder folder;
    SaveHistory();
    for (auto _ : state) {
        // The ids come from the store's own list, and the whole text of a session is loaded for
        // its id.
        for (const auto& entry : UserData::SessionList)
            benchmark::DoNotOptimize(UserData::LoadLog(entry.first));
    }
}
BENCHMARK(LoadAllHandLogs)->Unit(benchmark::kMillisecond)->Iterations(20);

// From the template to the first picture, logs read and all. The budget is 100 ms.
void BuildHistoryScreen(benchmark::State& state) {
    const TemporaryDataFolder folder;
    // Saved before the launch, so that the application starts with the history in place.
    SaveHistory();
    Driver driver;
    driver.Launch();
    Node& root = *Kelvo_LayoutController::TF;
    for (auto _ : state) {
        // Clears the title in the first round and the previous history screen in later ones, so
        // that a round builds the screen from nothing.
        root.DestroyChildren();
        // The controller's own switch is bypassed, and with it the fade, so OnActiveLayout has to
        // be called by hand.
        root.Adopt(Kelvo_Asset::Instantiate(Screens::handHistory)).Get<Kelvo_LayoutBase>().OnActiveLayout();
        driver.RunFrames(1);
        benchmark::DoNotOptimize(driver.App().Paint());
    }
}
BENCHMARK(BuildHistoryScreen)->Unit(benchmark::kMillisecond)->Iterations(20);

// Each session is saved to once, so that every log has the same length.
void SaveOneMoreHand(benchmark::State& state) {
    const TemporaryDataFolder folder;
    SaveHistory();
    int id = 0;
    for (auto _ : state) UserData::SaveLogData(std::to_string(id++), HandText(), session);
}
// The iterations match the stored sessions: id runs from 0 to 199 and stays within what
// SaveHistory wrote. More iterations would save to ids that have no log yet, and so time a shorter
// one.
BENCHMARK(SaveOneMoreHand)->Unit(benchmark::kMillisecond)->Iterations(sessionCount);

}  // namespace
