#pragma once
// Watches the balloons of the card table while virtual time passes: every
// 50 ms it notes which balloon shows, so a test can read the balloons that a
// routine showed one after the other.
#include <string>
#include <vector>

#include "game/frm_Main.h"
#include "platform/VirtualPump.h"

namespace vek::testing {

struct SeenBalloon {
    int place;
    std::u16string text;
    bool operator==(const SeenBalloon&) const = default;
};

class BalloonLog {
public:
    BalloonLog(VirtualPump& pump, frm_Main& table);
    ~BalloonLog();
    BalloonLog(const BalloonLog&) = delete;
    BalloonLog& operator=(const BalloonLog&) = delete;

    // Balloons in the order seen; a balloon that stays up is listed once.
    const std::vector<SeenBalloon>& Seen() const { return seen_; }
    // True when a look found more than one balloon, or an oval without its text.
    bool Faulty() const { return faulty_; }
    // Runs `look` at every look that finds a balloon up.
    void WhileShown(std::function<void()> look) { whileShown_ = std::move(look); }

private:
    void Look();

    VirtualPump& pump_;
    frm_Main& table_;
    EventPump::TimerId timer_;
    std::vector<SeenBalloon> seen_;
    bool faulty_ = false;
    bool up_ = false;
    std::function<void()> whileShown_;
};

std::string Describe(const std::vector<SeenBalloon>& balloons);

}  // namespace vek::testing
