// What a client or a saved file hands the game, read in time that grows with its size: text with many matches
// to replace, and saved objects of many keys.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "TemporaryDataFolder.h"
#include "base/Json.h"
#include "base/Strings.h"
#include "platform/Preferences.h"
#include "platform/Storage.h"

namespace {

// Time per match stays the same from a thousand matches to millions.
void ReplaceEveryMatch(benchmark::State& state) {
    const std::string text(state.range(0), '<');
    for (auto _ : state) benchmark::DoNotOptimize(ReplaceAll(text, "<", "&lt;"));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReplaceEveryMatch)
    ->ArgName("matches")
    ->RangeMultiplier(16)
    ->Range(1 << 12, 1 << 24)
    ->Unit(benchmark::kMillisecond);

std::string ObjectOfKeys(int keyCount) {
    std::string text = "{";
    for (int key = keyCount; key-- > 0;) text += fmt::format(R"("k{}":{},)", key, key);
    text.back() = '}';
    return text;
}

void ParseObjectOfManyKeys(benchmark::State& state) {
    const std::string text = ObjectOfKeys(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(ParseJson(text));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ParseObjectOfManyKeys)
    ->ArgName("keys")
    ->RangeMultiplier(8)
    ->Range(1 << 10, 1 << 19)
    ->Unit(benchmark::kMillisecond);

// As at a start: the preferences are read once the folder is opened.
void LoadPreferencesOfManyKeys(benchmark::State& state) {
    const TemporaryDataFolder folder;
    Storage::Write("Preferences.json", ObjectOfKeys(state.range(0)));
    for (auto _ : state) {
        Storage::Open(folder.path);
        benchmark::DoNotOptimize(Preferences::GetInt("k0"));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LoadPreferencesOfManyKeys)
    ->ArgName("keys")
    ->Arg(10'000)
    ->Arg(80'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
