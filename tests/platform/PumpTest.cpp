/*
 * Exercises VirtualPump and WaitSeconds on simulated time, so no test really waits. The tests post
 * functions or start timers, move the clock with Advance, WaitSeconds, WaitForEvents or RunUntil,
 * and then check what ran and what Monotonic reads. DoEvents runs pending work while time stands
 * still. Limits on time, steps and run length turn a loop that would never end into a
 * std::logic_error. Handlers capture the test's locals by reference, so the pump must not run them
 * after the test returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/EventPump.h"
#include "platform/VirtualPump.h"

namespace vek {
namespace {

TEST(VirtualPumpTest, SecondsSinceMidnightComeFromTheWallClock) {
    VirtualPump pump(DateTime{2024, 3, 1, 13, 45, 30.25});
    // 13 * 3600 + 45 * 60 + 30.25 = 49530.25, which a float holds exactly, so no tolerance is
    // needed.
    EXPECT_EQ(pump.SecondsSinceMidnight(), 49530.25f);
    pump.Advance(2.5);
    EXPECT_EQ(pump.SecondsSinceMidnight(), 49532.75f);
    // The monotonic clock starts at 0 whatever the wall clock was set to.
    EXPECT_DOUBLE_EQ(pump.Monotonic(), 2.5);
}

TEST(VirtualPumpTest, WallClockRollsOverMidnightAndTheYear) {
    VirtualPump pump(DateTime{2023, 12, 31, 23, 59, 59.5});
    pump.Advance(1.0);
    const DateTime now = pump.Now();
    EXPECT_EQ(now.year, 2024);
    EXPECT_EQ(now.month, 1);
    EXPECT_EQ(now.day, 1);
    EXPECT_EQ(now.hour, 0);
    EXPECT_EQ(now.minute, 0);
    EXPECT_DOUBLE_EQ(now.second, 0.5);
    EXPECT_EQ(pump.SecondsSinceMidnight(), 0.5f);
}

TEST(VirtualPumpTest, SetNowKeepsTheMonotonicClock) {
    VirtualPump pump;
    pump.Advance(10);
    // 2024 is a leap year, so 29 February is a real date; 61 seconds after 8:00:00 is 8:01:01 on
    // the same day.
    pump.SetNow(DateTime{2024, 2, 29, 8, 0, 0});
    EXPECT_DOUBLE_EQ(pump.Monotonic(), 10);
    pump.Advance(61);
    EXPECT_EQ(pump.Now().minute, 1);
    EXPECT_DOUBLE_EQ(pump.Now().second, 1);
    EXPECT_EQ(pump.Now().day, 29);
}

TEST(WaitSecondsTest, WaitAcrossMidnightEndsAfterItsTime) {
    VirtualPump pump(DateTime{2024, 6, 30, 23, 59, 59.5});
    // The time of day drops back to 0 after half a second, so the wait cannot be measured by it
    // alone. It must end 0.9 s on by the monotonic clock, at 0:00:00.4 on 1 July.
    WaitSeconds(pump, 0.9f);
    EXPECT_NEAR(pump.Monotonic(), 0.9, 0.01);
    EXPECT_EQ(pump.Now().day, 1);
    EXPECT_EQ(pump.Now().month, 7);
    EXPECT_NEAR(pump.Now().second, 0.4, 0.01);
}

// A wait or a loop that never ends fails with a message instead of hanging.
TEST(VirtualPumpTest, GoingPastItsTimeOrStepLimitThrows) {
    {
        VirtualPump pump;
        pump.SetTimeLimit(10);
        // 9.5 s stays within the limit of 10; the next wait would end at 10.5 and so must throw.
        WaitSeconds(pump, 9.5f);
        try {
            WaitSeconds(pump, 1.0f);
            ADD_FAILURE() << "no throw past the time limit";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find("virtual time went past its limit"), std::string::npos) << e.what();
        }
    }
    {
        VirtualPump pump;
        pump.SetStepLimit(1000);
        // Each event queues the next at the same instant: time never moves.
        std::function<void()> again = [&] { pump.Post(again); };
        // The lambda captures again by reference in order to post itself, so the variable must
        // live as long as the pump may run it.
        pump.Post(again);
        try {
            pump.RunUntil([] { return false; });
            ADD_FAILURE() << "no throw past the step limit";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find("more than 1000 steps"), std::string::npos) << e.what();
        }
        EXPECT_EQ(pump.Monotonic(), 0.0);
        // The step that breaks the limit is counted too: 1000 are allowed and the 1001st throws.
        EXPECT_EQ(pump.Steps(), 1001u);
    }
}

TEST(WaitSecondsTest, WaitOfZeroOrLessProcessesNoEvent) {
    VirtualPump pump;
    bool ran = false;
    pump.Post([&] { ran = true; });
    // The posted function is already due, yet a wait of zero or less returns without handling the
    // queue. The DoEvents below shows that it was still waiting there.
    WaitSeconds(pump, 0.0f);
    WaitSeconds(pump, -1.0f);
    EXPECT_FALSE(ran);
    EXPECT_EQ(pump.Monotonic(), 0.0);
    pump.DoEvents();
    EXPECT_TRUE(ran);
}

TEST(WaitSecondsTest, EventsRunDuringTheWaitAtTheirTimes) {
    VirtualPump pump(DateTime{2024, 1, 1, 10, 0, 0});
    std::vector<double> seen;
    pump.PostAt(0.2, [&] { seen.push_back(pump.Monotonic()); });
    pump.PostAt(0.7, [&] { seen.push_back(pump.Monotonic()); });
    WaitSeconds(pump, 0.5f);
    EXPECT_NEAR(pump.Monotonic(), 0.5, 0.001);
    ASSERT_EQ(seen.size(), 1u);
    // The handler sees the clock at its own due time, not at the end of the wait; the event for
    // 0.7 is still queued when the wait ends at 0.5.
    EXPECT_DOUBLE_EQ(seen[0], 0.2);
}

TEST(VirtualPumpTest, DoEventsRunsWhatIsPendingWithoutMovingTime) {
    VirtualPump pump;
    std::vector<int> order;
    pump.Post([&] {
        order.push_back(1);
        // Posted while DoEvents is running, this one is left for the next call. Otherwise an event
        // that posts itself again would keep DoEvents from returning.
        pump.Post([&] { order.push_back(3); });
    });
    pump.Post([&] { order.push_back(2); });
    pump.PostAt(1.0, [&] { order.push_back(9); });
    pump.DoEvents();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    pump.DoEvents();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(pump.Monotonic(), 0.0);
}

TEST(VirtualPumpTest, WaitForEventsJumpsToTheFirstThingDue) {
    VirtualPump pump;
    int ticks = 0;
    // Timer intervals are in milliseconds, while waits and the clock are in seconds: 250 comes due
    // at 0.25.
    pump.StartTimer(250, [&] { ++ticks; });
    pump.WaitForEvents(1.0);
    EXPECT_DOUBLE_EQ(pump.Monotonic(), 0.25);
    EXPECT_EQ(ticks, 1);
    // The next tick is due at 0.5, so this wait uses up its full 0.1 s and ends at 0.35 without
    // one.
    pump.WaitForEvents(0.1);
    EXPECT_DOUBLE_EQ(pump.Monotonic(), 0.35);
    EXPECT_EQ(ticks, 1);
}

TEST(VirtualPumpTest, RunUntilHandlesEventsUntilDone) {
    VirtualPump pump;
    bool done = false;
    pump.PostAt(3.0, [&] { done = true; });
    pump.RunUntil([&] { return done; });
    EXPECT_DOUBLE_EQ(pump.Monotonic(), 3.0);
}

TEST(VirtualPumpTest, RunUntilFailsWhenNothingIsLeftToHappen) {
    VirtualPump pump;
    pump.PostAt(1.0, [] {});
    // Once the event at 1.0 has run, nothing is queued that could change the condition, so
    // RunUntil throws instead of looping.
    EXPECT_THROW(pump.RunUntil([] { return false; }), std::logic_error);
}

TEST(VirtualPumpTest, RunUntilFailsPastItsLimitWhileTimersRun) {
    VirtualPump pump;
    // A running timer has a next tick to offer each time, so the queue never runs dry; the run
    // limit is what ends this loop.
    pump.SetRunLimit(5.0);
    pump.StartTimer(1000, [] {});
    EXPECT_THROW(pump.RunUntil([] { return false; }), std::logic_error);
}

TEST(VirtualPumpTest, TimerTicksAtItsInterval) {
    VirtualPump pump;
    std::vector<double> times;
    pump.StartTimer(100, [&] { times.push_back(pump.Monotonic()); });
    pump.Advance(0.35);
    ASSERT_EQ(times.size(), 3u);
    // The tolerance allows for 0.1 having no exact binary form.
    EXPECT_NEAR(times[0], 0.1, 1e-9);
    EXPECT_NEAR(times[1], 0.2, 1e-9);
    EXPECT_NEAR(times[2], 0.3, 1e-9);
}

TEST(VirtualPumpTest, TickIsNotReenteredWhileItsHandlerWaits) {
    VirtualPump pump;
    int depth = 0;
    int maxDepth = 0;
    std::vector<double> starts;
    int otherEvents = 0;
    pump.StartTimer(100, [&] {
        ++depth;
        // depth is back at 0 by the time the test checks, so the peak is kept apart. Ticks due at
        // 0.2, 0.3 and 0.4 would raise it to 2 or more if they could start inside the first one's
        // wait.
        maxDepth = std::max(maxDepth, depth);
        starts.push_back(pump.Monotonic());
        if (starts.size() == 1) {
            pump.PostAt(0.1, [&] { ++otherEvents; });
            WaitSeconds(pump, 0.35f);  // events keep flowing, the timer's own ticks do not
        }
        --depth;
    });
    pump.Advance(0.7);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_EQ(otherEvents, 1);
    // 0.1 starts a wait until 0.45; the next tick counts from there, no backlog.
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NEAR(starts[0], 0.1, 1e-6);
    EXPECT_NEAR(starts[1], 0.55, 0.01);
    EXPECT_NEAR(starts[2], 0.65, 0.01);
}

TEST(VirtualPumpTest, OtherTimersTickWhileOneHandlerWaits) {
    VirtualPump pump;
    int fast = 0;
    const auto slow = pump.StartTimer(100, [&] { WaitSeconds(pump, 0.45f); });
    pump.StartTimer(40, [&] { ++fast; });
    // The slow handler starts at 0.1 and its wait carries the clock to 0.55, well past the 0.11
    // asked for here.
    pump.Advance(0.11);
    pump.StopTimer(slow);
    // The slow handler ran from 0.1 to 0.55; the fast one kept its 40 ms beat meanwhile:
    // 0.04 and 0.08 before, 0.12 to 0.52 during the wait.
    EXPECT_EQ(fast, 13);
    EXPECT_NEAR(pump.Monotonic(), 0.55, 0.001);
}

TEST(VirtualPumpTest, TimerStoppedInItsOwnHandlerNeverTicksAgain) {
    VirtualPump pump;
    int ticks = 0;
    // Declared before StartTimer because the handler reads it by reference; the first tick comes
    // after the assignment.
    EventPump::TimerId id = 0;
    id = pump.StartTimer(100, [&] {
        ++ticks;
        pump.StopTimer(id);
        WaitSeconds(pump, 0.3f);
    });
    pump.PostAt(5.0, [] {});
    pump.Advance(5.0);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(pump.TimerRunning(id));
}

TEST(VirtualPumpTest, TimerIdsAreNeverZero) {
    VirtualPump pump;
    // Zero can thus stand for no timer, as id does in the test above until StartTimer returns.
    EXPECT_NE(pump.StartTimer(10, [] {}), 0);
}

}  // namespace
}  // namespace vek
