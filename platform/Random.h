#pragma once
// One generator per program. The conversion to [0, 1) is our own, so a seed
// gives the same sequence on every machine and standard library.
#include <cstdint>
#include <optional>
#include <random>

namespace vek {

class EventPump;

class Random {
public:
    // A fixed seed makes SeedFromClock use it instead (tests, reproducible deals).
    explicit Random(std::optional<std::uint32_t> fixedSeed = std::nullopt);

    void Seed(std::uint32_t seed);
    void SeedFromClock(const EventPump& clock);
    // Single-precision value with 0 <= r < 1.
    float Next();

private:
    std::optional<std::uint32_t> fixedSeed_;
    std::mt19937 engine_;
};

}  // namespace vek
