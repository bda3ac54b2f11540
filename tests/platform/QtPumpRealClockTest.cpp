// The Qt pump's real clock and timers against sources of their own: the C
// library's wall clock read on either side of the pump, Qt's calendar for the
// date, the standard steady clock, and Qt's own timers for the order of ticks.
#include <gtest/gtest.h>
#include <time.h>

#include <QApplication>
#include <QDateTime>
#include <QTimeZone>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/QtPump.h"
#include "tests/support/TestApplication.h"

namespace vek {
namespace {

using qt::EnsureApplication;

// The local zone for one test; the one before comes back afterwards.
class ZoneScope {
public:
    explicit ZoneScope(const char* tz) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ZoneScope() {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    std::optional<std::string> old_;
};

// POSIX zones need no zone database: the name, then the hours west of UTC.
struct Zone {
    const char* tz;
    int east;  // seconds east of UTC
};
const Zone kZones[] = {
    {"UTC0", 0},
    {"JST-9", 9 * 3600},
    {"HST10", -10 * 3600},
    {"NPT-5:45", 5 * 3600 + 45 * 60},
};

timespec WallClock() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return ts;
}

// Takes `read()` between two readings of the wall clock in the same second
// (a reading that straddles a second is taken again) and hands the three to
// `check`. False: no round stayed within one second.
template <class Read, class Check>
bool ReadWithinOneSecond(Read read, Check check) {
    for (int round = 0; round < 5; ++round) {
        const timespec before = WallClock();
        const auto got = read();
        const timespec after = WallClock();
        if (before.tv_sec != after.tv_sec) continue;
        check(before, got, after);
        return true;
    }
    return false;
}

// Waits on the pump itself, at most a few seconds, until done() holds. Qt's
// own timers below call Wake, as the pump's events end a wait by themselves.
bool WaitUntil(QtPump& pump, const std::function<bool()>& done) {
    const double deadline = pump.Monotonic() + 3.0;
    while (!done()) {
        const double left = deadline - pump.Monotonic();
        if (left <= 0) return false;
        pump.WaitForEvents(left);
    }
    return true;
}

class QtPumpRealClock : public ::testing::Test {
protected:
    void SetUp() override { EnsureApplication(); }
};

// The fields as Qt's calendar has them for the same second in the same zone.
TEST_F(QtPumpRealClock, NowIsTheLocalDateAndTimeOfTheWallClock) {
    QtPump pump;
    for (const Zone& zone : kZones) {
        SCOPED_TRACE(zone.tz);
        ZoneScope scope(zone.tz);
        const bool compared = ReadWithinOneSecond(
            [&] { return pump.Now(); },
            [&](const timespec& before, const DateTime& now, const timespec& after) {
                const QDateTime expected = QDateTime::fromSecsSinceEpoch(before.tv_sec, QTimeZone(zone.east));
                EXPECT_EQ(now.year, expected.date().year());
                EXPECT_EQ(now.month, expected.date().month());
                EXPECT_EQ(now.day, expected.date().day());
                EXPECT_EQ(now.hour, expected.time().hour());
                EXPECT_EQ(now.minute, expected.time().minute());
                // The whole second as the calendar has it, the fraction between the two readings.
                EXPECT_GE(now.second, expected.time().second() + before.tv_nsec / 1e9);
                EXPECT_LE(now.second, expected.time().second() + after.tv_nsec / 1e9);
            });
        EXPECT_TRUE(compared);
    }
}

TEST_F(QtPumpRealClock, SecondsSinceMidnightAreTheLocalTimeOfDay) {
    QtPump pump;
    // A single-precision count near the end of the day is good to 1/128 s.
    constexpr double kFloat = 1.0 / 128;
    for (const Zone& zone : kZones) {
        SCOPED_TRACE(zone.tz);
        ZoneScope scope(zone.tz);
        const bool compared = ReadWithinOneSecond(
            [&] { return pump.SecondsSinceMidnight(); },
            [&](const timespec& before, float got, const timespec& after) {
                // Local seconds of the day straight from the C library's count, without its calendar.
                const long long local = static_cast<long long>(before.tv_sec) + zone.east;
                const double day = static_cast<double>(((local % 86400) + 86400) % 86400);
                EXPECT_GE(got, day + before.tv_nsec / 1e9 - kFloat);
                EXPECT_LE(got, day + after.tv_nsec / 1e9 + kFloat);
            });
        EXPECT_TRUE(compared);
    }
}

// Read between readings of the steady clock: the pump's seconds pass as that clock's do.
TEST_F(QtPumpRealClock, MonotonicSecondsPassAsTheSteadyClocksDo) {
    using Steady = std::chrono::steady_clock;
    const auto seconds = [](Steady::duration d) { return std::chrono::duration<double>(d).count(); };
    QtPump pump;
    const auto s0 = Steady::now();
    const double m1 = pump.Monotonic();
    const auto s1 = Steady::now();
    bool fired = false;
    QObject context;
    QTimer::singleShot(20, Qt::PreciseTimer, &context, [&] {
        fired = true;
        pump.Wake();
    });
    ASSERT_TRUE(WaitUntil(pump, [&] { return fired; }));
    const auto s2 = Steady::now();
    const double m2 = pump.Monotonic();
    const auto s3 = Steady::now();
    EXPECT_GE(m2 - m1, seconds(s2 - s1) - 1e-6);
    EXPECT_LE(m2 - m1, seconds(s3 - s0) + 1e-6);
}

// The pump's first tick falls between Qt's own timers around its interval.
TEST_F(QtPumpRealClock, FirstTickComesAfterItsIntervalNotBefore) {
    QtPump pump;
    QObject context;
    std::vector<std::string> seen;
    QTimer::singleShot(5, Qt::PreciseTimer, &context, [&] {
        seen.push_back("5 ms");
        pump.Wake();
    });
    EventPump::TimerId id = 0;
    id = pump.StartTimer(40, [&] {
        seen.push_back("timer");
        pump.StopTimer(id);
    });
    QTimer::singleShot(200, Qt::PreciseTimer, &context, [&] {
        seen.push_back("200 ms");
        pump.Wake();
    });
    ASSERT_TRUE(WaitUntil(pump, [&] { return seen.size() == 3; }));
    EXPECT_EQ(seen, (std::vector<std::string>{"5 ms", "timer", "200 ms"}));
}

// A wait on the real clock lets other events run and ends after its time, not long after.
TEST_F(QtPumpRealClock, WaitSecondsOutlastsShorterTimersAndEndsBeforeLongerOnes) {
    QtPump pump;
    QObject context;
    std::vector<std::string> seen;
    QTimer::singleShot(20, Qt::PreciseTimer, &context, [&] { seen.push_back("20 ms"); });
    QTimer::singleShot(2000, Qt::PreciseTimer, &context, [&] { seen.push_back("2000 ms"); });
    // The pump's own ticks end each of its timed waits early; the wait goes on all the same.
    const auto id = pump.StartTimer(5, [] {});
    WaitSeconds(pump, 0.06f);
    pump.StopTimer(id);
    seen.push_back("waited");
    EXPECT_EQ(seen, (std::vector<std::string>{"20 ms", "waited"}));
}

}  // namespace
}  // namespace vek
