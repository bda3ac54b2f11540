#pragma once
// The event pump of the tests: virtual time that jumps straight to the next
// thing that can happen, so a whole game runs in milliseconds and the same
// way every time.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/EventPump.h"

namespace vek {

class VirtualPump : public EventPump {
public:
    // The wall clock starts at `start`; Monotonic() starts at 0.
    explicit VirtualPump(DateTime start = DateTime{});

    double Monotonic() const override { return now_; }
    DateTime Now() const override;
    // Sets the wall clock; Monotonic() is not moved. Both advance together from here.
    void SetNow(const DateTime& now);

    void DoEvents() override;
    void WaitForEvents(double maxSeconds) override;
    // Throws std::logic_error when done() is false and nothing can happen any more,
    // or when the run goes on for more than RunLimit() virtual seconds.
    void RunUntil(const std::function<bool()>& done) override;
    void Wake() override {}

    TimerId StartTimer(int intervalMs, std::function<void()> tick) override;
    void StopTimer(TimerId id) override;
    void Post(std::function<void()> fn) override;

    // A scripted action that runs as an event of its own `seconds` from now.
    void PostAt(double seconds, std::function<void()> fn);
    // Lets `seconds` of virtual time pass, handling everything that falls due meanwhile.
    void Advance(double seconds);

    // The longest stretch of virtual time one RunUntil may take (default: one day).
    double RunLimit() const { return runLimit_; }
    void SetRunLimit(double seconds) { runLimit_ = seconds; }

    // How far the pump may go in all: past this much virtual time, or this
    // many steps (events handled and waits begun), any call throws
    // std::logic_error, so that a wait that never ends fails instead of hanging.
    double TimeLimit() const { return timeLimit_; }
    void SetTimeLimit(double seconds) { timeLimit_ = seconds; }
    std::uint64_t StepLimit() const { return stepLimit_; }
    void SetStepLimit(std::uint64_t steps) { stepLimit_ = steps; }
    std::uint64_t Steps() const { return steps_; }

    bool TimerRunning(TimerId id) const { return timers_.count(id) != 0; }

private:
    struct TimerState {
        double interval;  // seconds
        std::function<void()> tick;
        double due;
        std::uint64_t seq;
        bool inTick = false;
        bool stopped = false;
    };
    // What happens next: an action or a timer tick, ordered by time, then by order of arrival.
    struct Next {
        double at;
        std::uint64_t seq;
        bool isTimer;
        TimerId timer;
    };

    // The earliest thing that can happen; with dueBy, only what is due by then
    // and arrived before `before`.
    bool FindNext(Next& next, double dueBy, std::uint64_t before) const;
    void Handle(const Next& next);
    // Handles everything due now that was there before the call; true when anything ran.
    bool HandleDue();
    // Counts one step and throws once the pump has gone past either limit.
    void Step();

    double now_ = 0;
    // The wall clock at Monotonic() == 0: a day number and the seconds into it.
    long long wallDay_ = 0;
    double wallSeconds_ = 0;
    std::uint64_t seq_ = 0;
    std::map<std::pair<double, std::uint64_t>, std::function<void()>> actions_;
    std::map<TimerId, std::shared_ptr<TimerState>> timers_;
    TimerId nextTimer_ = 1;
    double runLimit_ = 86400.0;
    double timeLimit_ = 7 * 86400.0;
    std::uint64_t stepLimit_ = 20'000'000;
    std::uint64_t steps_ = 0;
};

}  // namespace vek
