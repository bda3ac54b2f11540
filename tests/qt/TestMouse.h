#pragma once
// A mouse of the tests' own and the presses and releases it sends. Qt's
// made-up default devices would outlive the application's statics at exit;
// make one only once the application exists.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>

namespace vek::qt {

class TestMouse {
public:
    TestMouse(const QString& name, qint64 id)
        : device_(name, id, QInputDevice::DeviceType::Mouse, QPointingDevice::PointerType::Generic,
                  QInputDevice::Capability::Position, 1, 3) {}

    // A press holds only its own button; a release leaves none held.
    void Send(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier, &device_);
        QCoreApplication::sendEvent(target, &event);
    }
    void Click(QWidget* target, QPoint down, QPoint up, Qt::MouseButton button = Qt::LeftButton) {
        Send(target, QEvent::MouseButtonPress, down, button);
        Send(target, QEvent::MouseButtonRelease, up, button);
    }
    void Click(QWidget* target, QPoint at) { Click(target, at, at); }

private:
    QPointingDevice device_;
};

}  // namespace vek::qt
