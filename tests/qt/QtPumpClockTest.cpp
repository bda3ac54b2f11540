// The Qt pump's calendar clock reads the local date and time of the system.
#include <gtest/gtest.h>

#include <ctime>

#include "platform/qt/QtPump.h"
#include "tests/support/TestApplication.h"

namespace vek {
namespace {

TEST(QtPumpClock, NowIsTheLocalDateWithMonthsFromOne) {
    qt::EnsureApplication();
    QtPump pump;
    // Read around the call, so that a date changing meanwhile still matches one side.
    const std::time_t before = std::time(nullptr);
    const DateTime now = pump.Now();
    const std::time_t after = std::time(nullptr);
    bool matched = false;
    for (const std::time_t t : {before, after}) {
        std::tm local{};
        localtime_r(&t, &local);
        matched = matched || (now.year == local.tm_year + 1900 && now.month == local.tm_mon + 1 &&
                              now.day == local.tm_mday && now.hour == local.tm_hour);
    }
    EXPECT_TRUE(matched) << now.year << "-" << now.month << "-" << now.day << " " << now.hour;
    EXPECT_GE(now.second, 0);
    EXPECT_LT(now.second, 60);
}

}  // namespace
}  // namespace vek
