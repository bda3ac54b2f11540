#pragma once
// One generator per program. The conversion to [0, 1) is our own, so a seed
// gives the same sequence on every machine and standard library.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <utility>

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

    // How many values Next() has given so far.
    std::uint64_t Taken() const { return taken_; }
    // Tests: values come from `source` instead of the generator (an empty
    // function gives the generator back).
    void SetSource(std::function<float()> source) { source_ = std::move(source); }

private:
    std::uint64_t taken_ = 0;
    std::function<float()> source_;
    std::optional<std::uint32_t> fixedSeed_;
    std::mt19937 engine_;
};

}  // namespace vek
