/*
 * Draws from one shared generator, seeded from the random device until Seed restarts its sequence.
 */
#include "engine/runtime/Random.h"

#include <random>

namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}

} // namespace

void Random::Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    // The distribution includes both ends, hence `max - 1`; an empty range draws nothing.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Generator());
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    return std::uniform_real_distribution(0.f, 1.f)(Generator());
}
