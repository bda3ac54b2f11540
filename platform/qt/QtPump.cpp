#include "platform/qt/QtPump.h"

#include <time.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <cmath>

namespace vek {

QtPump::QtPump() : context_(std::make_unique<QObject>()) {
    clock_.start();
    // Before the event loop sleeps, every modal loop whose condition now holds ends,
    // whatever event (ours or a window's) made it hold.
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, context_.get(),
                         [this] { CheckLoops(); });
    }
}

QtPump::~QtPump() {
    for (auto& [id, state] : timers_) state->stopped = true;
    timers_.clear();
    context_.reset();  // deletes the timers and drops posted calls
}

double QtPump::Monotonic() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e9; }

DateTime QtPump::Now() const {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    localtime_r(&ts.tv_sec, &local);
    DateTime out;
    out.year = local.tm_year + 1900;
    out.month = local.tm_mon + 1;
    out.day = local.tm_mday;
    out.hour = local.tm_hour;
    out.minute = local.tm_min;
    // A leap second reads as the last instant of its minute.
    out.second = std::min(local.tm_sec, 59) + ts.tv_nsec / 1e9;
    return out;
}

void QtPump::DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtPump::WaitForEvents(double maxSeconds) {
    if (!(maxSeconds > 0)) {
        DoEvents();
        return;
    }
    QEventLoop loop;
    QTimer deadline;
    deadline.setTimerType(Qt::PreciseTimer);
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Rounded up: a deadline of 0 ms would turn the caller's loop into a spin.
    const double ms = std::ceil(maxSeconds * 1000.0);
    deadline.start(ms >= INT_MAX ? INT_MAX : std::max(1, static_cast<int>(ms)));
    loops_.push_back({&loop, nullptr});
    loop.exec();
    loops_.pop_back();
}

void QtPump::RunUntil(const std::function<bool()>& done) {
    while (!done()) {
        QEventLoop loop;
        loops_.push_back({&loop, &done});
        loop.exec();
        loops_.pop_back();
    }
}

void QtPump::Wake() {
    for (const Frame& frame : loops_) frame.loop->quit();
}

void QtPump::CheckLoops() {
    for (const Frame& frame : loops_) {
        if (frame.done && (*frame.done)()) frame.loop->quit();
    }
}

void QtPump::AfterEvent() {
    if (!loops_.empty()) loops_.back().loop->quit();
    CheckLoops();
}

EventPump::TimerId QtPump::StartTimer(int intervalMs, std::function<void()> tick) {
    auto state = std::make_shared<TimerState>();
    state->tick = std::move(tick);
    state->timer = new QTimer(context_.get());
    state->timer->setTimerType(Qt::PreciseTimer);
    state->timer->setInterval(std::max(0, intervalMs));
    QObject::connect(state->timer, &QTimer::timeout, context_.get(), [this, state] { Tick(state); });
    const TimerId id = nextTimer_++;
    timers_[id] = state;
    state->timer->start();
    return id;
}

void QtPump::StopTimer(TimerId id) {
    const auto it = timers_.find(id);
    if (it == timers_.end()) return;
    const std::shared_ptr<TimerState> state = it->second;
    timers_.erase(it);
    state->stopped = true;
    state->timer->stop();
    // It may be delivering this very tick: delete it once control is back in the loop.
    state->timer->deleteLater();
}

void QtPump::Tick(const std::shared_ptr<TimerState>& state) {
    // A tick that comes while the previous one is still being handled is dropped.
    if (state->stopped || state->inTick) return;
    struct TickScope {
        TimerState& state;
        ~TickScope() { state.inTick = false; }
    } scope{*state};
    state->inTick = true;
    const auto tick = state->tick;
    tick();
    AfterEvent();
}

void QtPump::Post(std::function<void()> fn) {
    QMetaObject::invokeMethod(
        context_.get(),
        [this, fn = std::move(fn)] {
            fn();
            AfterEvent();
        },
        Qt::QueuedConnection);
}

}  // namespace vek
