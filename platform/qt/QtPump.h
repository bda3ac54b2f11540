#pragma once
// The event pump on Qt's event loops and real time. A QCoreApplication (or a
// QApplication) must exist before the pump is made.
#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/EventPump.h"

class QEventLoop;
class QTimer;

namespace vek {

class QtPump : public EventPump {
public:
    QtPump();
    ~QtPump() override;
    QtPump(const QtPump&) = delete;
    QtPump& operator=(const QtPump&) = delete;

    double Monotonic() const override;
    DateTime Now() const override;

    void DoEvents() override;
    void WaitForEvents(double maxSeconds) override;
    void RunUntil(const std::function<bool()>& done) override;
    void Wake() override;

    TimerId StartTimer(int intervalMs, std::function<void()> tick) override;
    void StopTimer(TimerId id) override;
    void Post(std::function<void()> fn) override;

private:
    struct TimerState {
        QTimer* timer = nullptr;
        std::function<void()> tick;
        bool inTick = false;
        bool stopped = false;
    };
    struct Frame {
        QEventLoop* loop;
        const std::function<bool()>* done;  // null for a timed wait
    };

    void Tick(const std::shared_ptr<TimerState>& state);
    // After one of our events: the innermost wait returns, and every modal loop looks again.
    void AfterEvent();
    void CheckLoops();

    QElapsedTimer clock_;
    std::unique_ptr<QObject> context_;  // owns the timers; posted calls die with it
    std::vector<Frame> loops_;
    std::map<TimerId, std::shared_ptr<TimerState>> timers_;
    TimerId nextTimer_ = 1;
};

}  // namespace vek
