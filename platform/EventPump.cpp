/*
 * Waits against the time of day while events keep running, sleeping in the pump between looks at
 * the clock.
 */
#include "platform/EventPump.h"

namespace vek {

namespace {
constexpr float kSecondsPerDay = 86400.0f;
}

float EventPump::SecondsSinceMidnight() const {
    const DateTime now = Now();
    const double seconds = now.hour * 3600.0 + now.minute * 60.0 + now.second;
    return static_cast<float>(seconds);
}

void WaitSeconds(EventPump& pump, float seconds) {
    if (!(seconds > 0)) return;
    const float start = pump.SecondsSinceMidnight();
    for (;;) {
        float elapsed = pump.SecondsSinceMidnight() - start;
        // The clock starts again at 0 at midnight.
        if (elapsed < 0) elapsed += kSecondsPerDay;
        if (elapsed >= seconds) return;
        // An event can end this early; the loop then waits only for the remainder.
        pump.WaitForEvents(static_cast<double>(seconds - elapsed));
    }
}

}  // namespace vek
