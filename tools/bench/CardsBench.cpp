// The hand evaluator.
#include <benchmark/benchmark.h>

#include "base/Random.h"
#include "cards/Deck.h"
#include "cards/Holdem.h"

namespace {

// Too many for the branch predictor to learn by heart.
constexpr int handCount = 1 << 15;

void EvaluateSevenCards(benchmark::State& state) {
    Random::Seed(1);
    const auto hands = Deck().GetRandomCombination(7, handCount);
    while (state.KeepRunningBatch(handCount)) {
        for (const auto& hand : hands) benchmark::DoNotOptimize(Holdem::RoleStrength(hand));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EvaluateSevenCards);

}  // namespace
