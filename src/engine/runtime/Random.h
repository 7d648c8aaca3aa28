#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

/// The game's random source, which a seed makes repeatable. Not for secrets.
namespace Random {

void Seed(std::uint64_t seed);
/// From `min` up to, not including, `max`; `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);
/// From 0 to 1.
float Value();

/// The list must not be empty.
template <class List>
decltype(auto) Pick(List&& list) {
    return *std::next(std::begin(list), Range(0, int(std::size(list))));
}

template <class List>
void Shuffle(List& list) {
    for (int last = int(std::size(list)) - 1; last > 0; --last) std::swap(list[last], list[Range(0, last + 1)]);
}

} // namespace Random
