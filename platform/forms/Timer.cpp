#include "platform/forms/Timer.h"

#include "platform/forms/Form.h"

namespace vek::forms {

Timer::Timer(Form& form, std::string name) : form_(&form), name_(std::move(name)) { form_->Register(*this); }

Timer::~Timer() {
    Stop();
    form_->Unregister(*this);
}

void Timer::SetInterval(int ms) {
    interval_ = ms < 0 ? 0 : ms;
    Restart();
}

void Timer::SetEnabled(bool v) {
    enabled_ = v;
    Restart();
}

void Timer::Stop() {
    if (id_ != 0) form_->Env().Pump().StopTimer(id_);
    id_ = 0;
}

void Timer::Restart() {
    Stop();
    if (interval_ > 0 && enabled_) id_ = form_->Env().Pump().StartTimer(interval_, [this] { Tick(); });
}

void Timer::Tick() {
    // The pump already holds back a tick while the previous one runs; the
    // flag keeps that promise here too, whatever the pump.
    if (inTick_ || id_ == 0) return;
    inTick_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{inTick_};
    if (OnTimer) OnTimer();
}

}  // namespace vek::forms
