/*
 * Samples the table's four balloon places from a pump timer and reduces the samples to a list of
 * appearances plus a fault flag that stays set.
 */
#include "tests/support/BalloonLog.h"

#include "platform/Utf8.h"

namespace vek::testing {

BalloonLog::BalloonLog(VirtualPump& pump, frm_Main& table)
    : pump_(pump), table_(table), timer_(pump.StartTimer(50, [this] { Look(); })) {}

// The timer's callback holds this object, so it must not fire after destruction.
BalloonLog::~BalloonLog() { pump_.StopTimer(timer_); }

void BalloonLog::Look() {
    int shown = 0;
    int place = -1;
    for (int k = 0; k < 4; ++k) {
        const bool oval = table_.shp_Mess(k).Visible();
        const bool text = table_.lbl_MessAt(k).Visible();
        if (oval != text) faulty_ = true;
        if (oval || text) {
            ++shown;
            place = k;
        }
    }
    if (shown > 1) faulty_ = true;
    if (shown == 0) {
        up_ = false;
        return;
    }
    SeenBalloon now{place, table_.lbl_MessAt(place).Caption()};
    // A balloon is listed again after a look that found none, or when its place or text changed.
    if (!up_ || seen_.empty() || !(seen_.back() == now)) seen_.push_back(now);
    up_ = true;
    if (whileShown_) whileShown_();
}

std::string Describe(const std::vector<SeenBalloon>& balloons) {
    std::string out;
    for (const auto& b : balloons) out += "[" + std::to_string(b.place) + " " + ToUtf8(b.text) + "]";
    return out.empty() ? "(none)" : out;
}

}  // namespace vek::testing
