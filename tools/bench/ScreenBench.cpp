// What every screen costs: a frame, a switch to it, and memory over a long sitting.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "SecondsOf.h"
#include "TemporaryDataFolder.h"
#include "driver/DrillSteps.h"
#include "driver/RingSteps.h"
#include "driver/TitleSteps.h"
#include "engine/ChangedArea.h"
#include "engine/Template.h"
#include "framework/Kelvo_LayoutController.h"
#include "framework/Kelvo_SystemLayout.h"
#include "platform/Resources.h"
#include "ui/Screens.h"

namespace {

struct Screen {
    std::string name;
    std::string folder;
};

const Screen screens[] = {
    {Screens::title, "Layout/Title/"},
    {Screens::training, "Layout/PreFlopTraining/"},
    {Screens::trainingResult, "Layout/PreFlopTraining/"},
    {Screens::game, "Layout/Game/"},
    {Screens::handHistory, "Layout/HandHistory/"},
    {Screens::setting, "Layout/Setting/"},
    {Screens::rangeEdit, "Layout/RangeEdit/"},
    {Screens::rangeMake, "Layout/RangeMake/"},
};

// A player who has been at both tables, so that every screen has something to show.
struct Sitting {
    Sitting() {
        driver.Launch();
        RingSteps::Start(driver, /*seats=*/6, /*position=*/1);
        RingSteps::PlayHands(driver, 3);
        driver.GoTo(Screens::title);
        DrillSteps::Start(driver, {.position = 1});
        for (int i = 0; i < 50; ++i) DrillSteps::Answer(driver, Holdem::ActionType::Fold);
    }

    void RunAndPaintFrame() {
        driver.RunFrames(1);
        drawCalls = std::max(drawCalls, driver.App().Paint().batches.size());
    }

    // Gives the time of the slowest frame, which is the one that builds the screen.
    double Switch(const std::string& screen) {
        double slowest = 0;
        Kelvo_LayoutController::ChangeLayout(screen);
        while (Kelvo_SystemLayout::IsFading())
            slowest = std::max(slowest, SecondsOf([this] { RunAndPaintFrame(); }));
        return slowest;
    }

    // Without the atlas, whose size is fixed and whose pixels a graphics driver would have taken away.
    double HeapBytes() {
        driver.App().GraphicsReset();
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    }

    TemporaryDataFolder folder;
    Driver driver;
    std::size_t drawCalls = 0;
};

const Screen& ScreenOf(benchmark::State& state) {
    const Screen& screen = screens[state.range()];
    state.SetLabel(screen.name);
    return screen;
}

void ForEveryScreen(benchmark::internal::Benchmark* benchmark) {
    benchmark->DenseRange(0, std::size(screens) - 1)->Unit(benchmark::kMillisecond);
}

// Painted whether or not anything has changed. The budget is 1 ms and 20 draw calls.
void Frame(benchmark::State& state) {
    Sitting sitting;
    sitting.Switch(ScreenOf(state).name);
    for (auto _ : state) sitting.RunAndPaintFrame();
    state.counters["drawCalls"] = static_cast<double>(sitting.drawCalls);
}
BENCHMARK(Frame)->Apply(ForEveryScreen)->Iterations(600);

// What a frame shades, in areas of the display and over-draw included, at its most while the busiest screens
// move; the budget is 1.5. And what a frame that draws only what has changed shades, on average over those
// that change something.
void ShadedArea(benchmark::State& state) {
    Sitting sitting;
    Driver& driver = sitting.driver;
    const std::pair<const char*, std::function<void()>> scenes[] = {
        {Screens::title, [&] { driver.RunFor(2); }},
        {Screens::training,
         [&] {
             for (int i = 0; i < 10; ++i) DrillSteps::Answer(driver, Holdem::ActionType::Fold);
         }},
        {Screens::game, [&] { RingSteps::PlayHands(driver, 5); }},
        {Screens::trainingResult, [&] { driver.RunFor(3); }},
    };
    const auto& [screen, play] = scenes[state.range()];
    state.SetLabel(screen);
    double most = 0, drawn = 0;
    int frames = 0;
    ChangedArea changes;
    for (auto _ : state) {
        sitting.Switch(screen);
        driver.afterFrame = [&] {
            const DrawList& list = driver.App().Paint();
            most = std::max(most, list.ShadedArea(Camera::displaySize));
            const std::span<const Rect> changed = changes.Of(list, Camera::displaySize);
            if (changed.empty()) return;
            for (const Rect& rect : changed) drawn += list.ShadedArea(Camera::displaySize, rect);
            ++frames;
        };
        play();
        driver.afterFrame = nullptr;
    }
    state.counters["displayAreas"] = most;
    state.counters["changedAreas"] = drawn / frames;
}
BENCHMARK(ShadedArea)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

// The budget is 8 ms.
void SwitchScreen(benchmark::State& state) {
    Sitting sitting;
    for (auto _ : state) state.SetIterationTime(sitting.Switch(ScreenOf(state).name));
}
BENCHMARK(SwitchScreen)->Apply(ForEveryScreen)->UseManualTime()->Iterations(50);

// The first visit to a screen also reads its template.
void ReadTemplate(benchmark::State& state) {
    const Sitting sitting;
    const Screen& screen = ScreenOf(state);
    const std::string path = screen.folder + screen.name;
    for (auto _ : state)
        benchmark::DoNotOptimize(Template::Parse(path, Resources::Read(path + ".json").value()));
}
BENCHMARK(ReadTemplate)->Apply(ForEveryScreen)->Iterations(50);

// The first time a screen is painted, its glyphs are rasterised and its pictures decoded.
void FirstPaint(benchmark::State& state) {
    Sitting sitting;
    sitting.Switch(ScreenOf(state).name);
    for (auto _ : state) {
        sitting.driver.App().GraphicsReset();
        sitting.RunAndPaintFrame();
    }
}
BENCHMARK(FirstPaint)->Apply(ForEveryScreen)->Iterations(20);

void HeapOverThousandSwitches(benchmark::State& state) {
    Sitting sitting;
    const auto tour = [&] {
        for (const Screen& screen : screens) sitting.Switch(screen.name);
    };
    for (int i = 0; i < 50; ++i) tour();  // fills the caches
    const double before = sitting.HeapBytes();
    for (auto _ : state) tour();
    state.counters["grownBytes"] = sitting.HeapBytes() - before;
}
BENCHMARK(HeapOverThousandSwitches)->Iterations(1000 / std::size(screens))->Unit(benchmark::kMillisecond);

// In ten sessions, from the start of the first to the end of the last.
void HeapOverFiveThousandHands(benchmark::State& state) {
    Sitting sitting;
    const auto playSession = [&](int hands) {
        sitting.Switch(Screens::game);
        RingSteps::PlayHands(sitting.driver, hands);
    };
    playSession(500);  // fills the caches
    playSession(1);
    const double before = sitting.HeapBytes();
    for (auto _ : state) playSession(500);
    state.counters["grownBytes"] = sitting.HeapBytes() - before;
}
BENCHMARK(HeapOverFiveThousandHands)->Iterations(10)->Unit(benchmark::kSecond);

}  // namespace
