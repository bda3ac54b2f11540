#pragma once
// A window timer. Interval 0 stops it; a non-zero interval starts the count
// again. A tick never arrives while the previous tick of the same timer is
// still being handled, even when that handler waits with events flowing.
#include <functional>
#include <string>

#include "platform/EventPump.h"

namespace vek::forms {

class Form;

class Timer {
public:
    Timer(Form& form, std::string name);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& Name() const { return name_; }
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    bool Running() const { return id_ != 0; }
    bool InTick() const { return inTick_; }

    std::function<void()> OnTimer;

    // Stops for good; the form calls it when it unloads.
    void Stop();

private:
    void Restart();
    void Tick();

    Form* form_;
    std::string name_;
    int interval_ = 0;
    bool enabled_ = true;
    bool inTick_ = false;
    EventPump::TimerId id_ = 0;
};

}  // namespace vek::forms
