#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "platform/qt/QtPump.h"
#include "tests/support/TestApplication.h"

namespace vek {
namespace {

using qt::EnsureApplication;

class QtPumpTest : public ::testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }
};

TEST_F(QtPumpTest, PostedFunctionRunsAsAnEventOfItsOwn) {
    QtPump pump;
    bool ran = false;
    pump.Post([&] { ran = true; });
    EXPECT_FALSE(ran);
    pump.DoEvents();
    EXPECT_TRUE(ran);
}

TEST_F(QtPumpTest, WaitOfZeroProcessesNoEvent) {
    QtPump pump;
    bool ran = false;
    pump.Post([&] { ran = true; });
    WaitSeconds(pump, 0.0f);
    EXPECT_FALSE(ran);
    pump.DoEvents();
    EXPECT_TRUE(ran);
}

TEST_F(QtPumpTest, RunUntilEndsOnOurEvents) {
    QtPump pump;
    int steps = 0;
    pump.Post([&] {
        ++steps;
        pump.Post([&] { ++steps; });
    });
    pump.RunUntil([&] { return steps == 2; });
    EXPECT_EQ(steps, 2);
}

// Qt's aboutToBlock ends this loop too; WakeEndsATimedWait is the test that needs Wake.
TEST_F(QtPumpTest, RunUntilEndsAfterWake) {
    QtPump pump;
    bool done = false;
    QTimer::singleShot(10, [&] {
        done = true;
        pump.Wake();
    });
    pump.RunUntil([&] { return done; });
    EXPECT_TRUE(done);
}

// A timed wait is woken by nothing but its deadline, one of the pump's own
// events, or Wake: an event from elsewhere that calls Wake ends it at once.
TEST_F(QtPumpTest, WakeEndsATimedWait) {
    QtPump pump;
    bool woke = false;
    bool late = false;
    QTimer::singleShot(0, [&] {
        woke = true;
        pump.Wake();
    });
    QTimer::singleShot(2000, [&] { late = true; });  // runs only if the wait is not woken
    pump.WaitForEvents(3.0);
    EXPECT_TRUE(woke);
    EXPECT_FALSE(late) << "the wait ran to its deadline: Wake did not end it";
}

TEST_F(QtPumpTest, RunUntilNoticesAConditionSetByAnotherEvent) {
    QtPump pump;
    bool done = false;
    // Not one of the pump's events, and no Wake: the loop still looks before it sleeps.
    QTimer::singleShot(10, [&] { done = true; });
    pump.RunUntil([&] { return done; });
    EXPECT_TRUE(done);
}

TEST_F(QtPumpTest, TickIsNotReenteredWhileItsHandlerWaits) {
    QtPump pump;
    int depth = 0;
    int maxDepth = 0;
    int ticks = 0;
    bool postedRanDuringWait = false;
    const auto id = pump.StartTimer(10, [&] {
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        ++ticks;
        if (ticks == 1) {
            pump.Post([&] { postedRanDuringWait = true; });
            WaitSeconds(pump, 0.15f);  // several intervals, with events flowing
        }
        --depth;
    });
    pump.RunUntil([&] { return ticks >= 3; });
    pump.StopTimer(id);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_TRUE(postedRanDuringWait);
}

TEST_F(QtPumpTest, TimerStoppedInItsOwnHandlerNeverTicksAgain) {
    QtPump pump;
    int ticks = 0;
    EventPump::TimerId id = 0;
    id = pump.StartTimer(5, [&] {
        ++ticks;
        pump.StopTimer(id);
    });
    pump.RunUntil([&] { return ticks >= 1; });
    WaitSeconds(pump, 0.05f);
    EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace vek
