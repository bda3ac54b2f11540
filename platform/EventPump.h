#pragma once
// The event pump and the clock: one interface, two backends (Qt on real time,
// the virtual pump on virtual time for tests).
#include <cstdint>
#include <functional>

namespace vek {

struct DateTime {
    int year = 2000;  // four digits
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int hour = 0;
    int minute = 0;
    double second = 0;  // with fraction
};

class EventPump {
public:
    using TimerId = int;

    virtual ~EventPump() = default;

    // Seconds on a clock that never goes back; timers and deadlines use it.
    virtual double Monotonic() const = 0;
    // Local wall clock.
    virtual DateTime Now() const = 0;
    // Seconds since local midnight in single precision; starts again at 0 at midnight.
    float SecondsSinceMidnight() const;

    // Process the events that are pending now, without waiting.
    virtual void DoEvents() = 0;
    // Handle events as they arrive, for at most maxSeconds; returns early after
    // an event has been handled. Never spins: it sleeps while nothing happens.
    virtual void WaitForEvents(double maxSeconds) = 0;
    // A nested loop (modal windows): handle events until done() holds.
    // done() is checked after every event and after Wake().
    virtual void RunUntil(const std::function<bool()>& done) = 0;
    // Ask every running loop to check its condition again.
    virtual void Wake() = 0;

    // Repeating timer; the first tick comes intervalMs after the start.
    virtual TimerId StartTimer(int intervalMs, std::function<void()> tick) = 0;
    virtual void StopTimer(TimerId id) = 0;

    // Queue a function to run as an event of its own.
    virtual void Post(std::function<void()> fn) = 0;
};

// Wait that keeps events flowing and ends after `seconds` even across midnight.
// Waiting 0 (or less) returns at once and processes nothing.
void WaitSeconds(EventPump& pump, float seconds);

}  // namespace vek
