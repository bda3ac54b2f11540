/*
 * Pins Random to the standard 32-bit Mersenne Twister, taking the top 24 bits of an output divided
 * by 2^24. It covers explicit, default and fixed seeds, and seeds from a VirtualPump's clock,
 * which stands still between calls and so makes them repeatable.
 */
#include <gtest/gtest.h>

#include "platform/Random.h"
#include "platform/VirtualPump.h"

namespace vek {
namespace {

// The first outputs of the standard 32-bit Mersenne Twister for seed 12345,
// taken to their top 24 bits: 3992670690, 3823185381, 1358822685, 561383553, 789925284.
constexpr float kTwoTo24 = 16777216.0f;
// A 24-bit integer over 2^24 is exact in a float, so the tests compare with EXPECT_EQ.
const float kSeed12345[] = {15596369 / kTwoTo24, 14934317 / kTwoTo24, 5307901 / kTwoTo24, 2192904 / kTwoTo24,
                            3085645 / kTwoTo24};

TEST(RandomTest, Seed12345GivesTheKnownSequence) {
    Random random;
    random.Seed(12345);
    for (float expected : kSeed12345) EXPECT_EQ(random.Next(), expected);
}

TEST(RandomTest, DefaultSeedGivesTheStandardFirstValue) {
    // 3499211612 >> 8 == 13668795
    Random random;
    EXPECT_EQ(random.Next(), 13668795 / kTwoTo24);
}

TEST(RandomTest, FixedSeedWinsOverTheClock) {
    VirtualPump pump(DateTime{2024, 5, 6, 7, 8, 9.5});
    Random random(12345u);
    // One value is drawn first, so the loop below passes only if SeedFromClock restarts the fixed
    // sequence.
    random.Next();
    random.SeedFromClock(pump);
    for (float expected : kSeed12345) EXPECT_EQ(random.Next(), expected);
}

TEST(RandomTest, ClockSeedFollowsTheClock) {
    VirtualPump pump(DateTime{2024, 5, 6, 7, 8, 9.5});
    Random a;
    Random b;
    a.SeedFromClock(pump);
    b.SeedFromClock(pump);
    const float first = a.Next();
    EXPECT_EQ(b.Next(), first);
    // A quarter second must change the seed, so whole seconds alone would not do.
    pump.Advance(0.25);
    Random c;
    c.SeedFromClock(pump);
    EXPECT_NE(c.Next(), first);
}

TEST(RandomTest, ValuesStayInUnitInterval) {
    Random random;
    random.Seed(7);
    for (int i = 0; i < 200000; ++i) {
        const float r = random.Next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

}  // namespace
}  // namespace vek
