#include "platform/Random.h"

#include <cmath>

#include "platform/EventPump.h"

namespace vek {

Random::Random(std::optional<std::uint32_t> fixedSeed) : fixedSeed_(fixedSeed) {
    if (fixedSeed_) engine_.seed(*fixedSeed_);
}

void Random::Seed(std::uint32_t seed) { engine_.seed(seed); }

void Random::SeedFromClock(const EventPump& clock) {
    if (fixedSeed_) {
        Seed(*fixedSeed_);
        return;
    }
    // The time of day in milliseconds, mixed with the date so that two days differ.
    const DateTime now = clock.Now();
    const double ms = std::floor((now.hour * 3600.0 + now.minute * 60.0 + now.second) * 1000.0);
    const std::uint32_t date = static_cast<std::uint32_t>((now.year * 13 + now.month) * 32 + now.day);
    Seed(static_cast<std::uint32_t>(ms) ^ (date * 2654435761u));
}

float Random::Next() {
    ++taken_;
    if (source_) return source_();
    // The top 24 bits make a float exactly, so the result is always below 1.
    const std::uint32_t bits = static_cast<std::uint32_t>(engine_()) >> 8;
    return static_cast<float>(bits) * (1.0f / 16777216.0f);
}

}  // namespace vek
