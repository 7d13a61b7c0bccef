// The one source of chance, so that a seed replays a whole session.
#pragma once

#include <cstdint>

namespace Random {

// Without a seed the source starts from the system's entropy.
void Seed(std::uint64_t seed);

// An even draw from [min, max); `min` when that range is empty.
int Range(int min, int max);

// An even draw from a container that is not empty.
template <class Container>
const auto& Pick(const Container& items) {
    return items.at(Range(0, static_cast<int>(items.size())));
}

}  // namespace Random
