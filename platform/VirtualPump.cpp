/*
 * Runs events on a simulated clock that moves only when the pump jumps to the next due item or to
 * the end of a wait. Posted actions and timers share one arrival counter, and FindNext picks the
 * earliest by time, then by arrival. The loops move now_ forward first and then let Handle run the
 * item. Handlers may call back into the pump, so an item is taken out or marked busy before its
 * function runs.
 */
#include "platform/VirtualPump.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace vek {

namespace {

constexpr double kDay = 86400.0;
constexpr std::uint64_t kAny = std::numeric_limits<std::uint64_t>::max();

// Days since 1970-01-01; 2000-01-01 gives 10957.
long long DayNumber(const DateTime& d) {
    using namespace std::chrono;
    const year_month_day ymd{year{d.year}, month{static_cast<unsigned>(d.month)},
                             day{static_cast<unsigned>(d.day)}};
    return sys_days{ymd}.time_since_epoch().count();
}

}  // namespace

VirtualPump::VirtualPump(DateTime start) { SetNow(start); }

void VirtualPump::SetNow(const DateTime& now) {
    wallDay_ = DayNumber(now);
    // Stored relative to Monotonic() 0: setting 10:00:00 when now_ is 100 stores 35900. The value
    // may be negative.
    wallSeconds_ = now.hour * 3600.0 + now.minute * 60.0 + now.second - now_;
}

DateTime VirtualPump::Now() const {
    using namespace std::chrono;
    const double total = wallSeconds_ + now_;
    // Rounding down puts a negative total on the day before. A total of 90061 is one day later at
    // 01:01:01.
    const double days = std::floor(total / kDay);
    const double inDay = total - days * kDay;
    const year_month_day ymd{sys_days{sys_days::duration{wallDay_ + static_cast<long long>(days)}}};
    DateTime out;
    out.year = static_cast<int>(ymd.year());
    out.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    out.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    out.hour = static_cast<int>(inDay / 3600.0);
    out.minute = static_cast<int>((inDay - out.hour * 3600.0) / 60.0);
    out.second = inDay - out.hour * 3600.0 - out.minute * 60.0;
    return out;
}

EventPump::TimerId VirtualPump::StartTimer(int intervalMs, std::function<void()> tick) {
    auto state = std::make_shared<TimerState>();
    // A zero interval would let no virtual time pass between ticks.
    state->interval = (intervalMs > 0 ? intervalMs : 1) / 1000.0;
    state->tick = std::move(tick);
    state->due = now_ + state->interval;
    state->seq = ++seq_;
    const TimerId id = nextTimer_++;
    timers_[id] = std::move(state);
    return id;
}

void VirtualPump::StopTimer(TimerId id) {
    const auto it = timers_.find(id);
    if (it == timers_.end()) return;
    it->second->stopped = true;
    timers_.erase(it);
}

void VirtualPump::Post(std::function<void()> fn) { PostAt(0, std::move(fn)); }

void VirtualPump::PostAt(double seconds, std::function<void()> fn) {
    // A delay of zero or less is due now; the arrival number keeps keys unique and equal times in
    // order.
    actions_.emplace(std::make_pair(now_ + (seconds > 0 ? seconds : 0), ++seq_), std::move(fn));
}

bool VirtualPump::FindNext(Next& next, double dueBy, std::uint64_t before) const {
    bool found = false;
    auto consider = [&](double at, std::uint64_t seq, bool isTimer, TimerId id) {
        // An item numbered `before` or higher arrived too late for this round, however early it is
        // due.
        if (at > dueBy || seq >= before) return;
        if (!found || at < next.at || (at == next.at && seq < next.seq)) {
            next = Next{at, seq, isTimer, id};
            found = true;
        }
    };
    // Actions are ordered by (time, arrival); the first that arrived early enough is the one.
    for (const auto& [key, fn] : actions_) {
        if (key.first > dueBy) break;
        if (key.second < before) {
            consider(key.first, key.second, false, 0);
            break;
        }
    }
    for (const auto& [id, timer] : timers_) {
        // A timer whose tick is being handled is held back until the handler returns.
        if (!timer->inTick) consider(timer->due, timer->seq, true, id);
    }
    return found;
}

void VirtualPump::Step() {
    ++steps_;
    if (now_ > timeLimit_)
        throw std::logic_error("VirtualPump: virtual time went past its limit of " + std::to_string(timeLimit_) +
                               " s: a wait that never ends?");
    if (steps_ > stepLimit_)
        throw std::logic_error("VirtualPump: more than " + std::to_string(stepLimit_) +
                               " steps: a loop that never ends?");
}

void VirtualPump::Handle(const Next& next) {
    Step();
    if (!next.isTimer) {
        const auto it = actions_.find({next.at, next.seq});
        // Taken out before the call, so a nested loop inside fn cannot find and run it again.
        std::function<void()> fn = std::move(it->second);
        actions_.erase(it);
        fn();
        return;
    }
    // The shared pointer keeps the state alive when the handler stops its own timer, as TickScope
    // still writes to it afterwards.
    const std::shared_ptr<TimerState> timer = timers_.at(next.timer);
    struct TickScope {
        VirtualPump& pump;
        TimerState& timer;
        // Runs on an exception too. With an interval of 0.5 s, a tick begun at 2 whose handler
        // waits 3 s is next due at 5.5.
        ~TickScope() {
            timer.inTick = false;
            // The next tick counts from the end of this one: missed ticks do not pile up.
            timer.due = pump.now_ + timer.interval;
            timer.seq = ++pump.seq_;
        }
    } scope{*this, *timer};
    timer->inTick = true;
    const auto tick = timer->tick;  // the handler may stop and drop its own timer
    tick();
}

bool VirtualPump::HandleDue() {
    // Items added while handlers run get higher numbers and wait for the next call; a timer is
    // renumbered after its tick, so it ticks at most once here.
    const std::uint64_t before = seq_ + 1;
    bool any = false;
    Next next{};
    while (FindNext(next, now_, before)) {
        Handle(next);
        any = true;
    }
    return any;
}

void VirtualPump::DoEvents() {
    Step();
    HandleDue();
}

void VirtualPump::WaitForEvents(double maxSeconds) {
    Step();
    if (HandleDue() || !(maxSeconds > 0)) return;
    const double deadline = now_ + maxSeconds;
    Next next{};
    if (FindNext(next, deadline, kAny)) {
        if (next.at > now_) now_ = next.at;
        HandleDue();
        return;
    }
    // An endless wait with nothing queued could never return.
    if (!std::isfinite(deadline)) throw std::logic_error("VirtualPump: nothing left to happen");
    now_ = deadline;
    Step();
}

void VirtualPump::RunUntil(const std::function<bool()>& done) {
    const double start = now_;
    Next next{};
    while (!done()) {
        if (!FindNext(next, std::numeric_limits<double>::infinity(), kAny)) {
            throw std::logic_error("VirtualPump: nothing left to happen");
        }
        // Checked before the clock moves, against this call's own start.
        if (next.at - start > runLimit_) throw std::logic_error("VirtualPump: run limit reached");
        // An item can be overdue after a handler that waited, and the clock must not go back.
        if (next.at > now_) now_ = next.at;
        Handle(next);
    }
}

void VirtualPump::Advance(double seconds) {
    const double target = now_ + (seconds > 0 ? seconds : 0);
    Next next{};
    // Items that handlers add are handled too if they fall due by target.
    while (FindNext(next, target, kAny)) {
        if (next.at > now_) now_ = next.at;
        Handle(next);
    }
    // A handler that waited may have taken time past the target already.
    if (target > now_) now_ = target;
}

}  // namespace vek
