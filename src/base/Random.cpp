/*
 * Draws every number from one engine, made at first use, which Seed restarts.
 */
#include "base/Random.h"

#include <random>

namespace Random {
namespace {

std::mt19937_64& Engine() {
    static std::mt19937_64 engine(std::random_device{}());
    return engine;
}

}  // namespace

void Seed(std::uint64_t seed) {
    Engine().seed(seed);
}

int Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Range(0, 6) gives 0 to 5.
    return std::uniform_int_distribution<int>(min, max - 1)(Engine());
}

}  // namespace Random
