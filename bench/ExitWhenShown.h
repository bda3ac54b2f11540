#pragma once
// Ends the process the moment the first top-level window is exposed, so that
// the wall time of the whole process is the time from start to shown.
#include <QEvent>
#include <QObject>
#include <QWindow>
#include <unistd.h>

class ExitWhenShown : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isExposed()) ::_exit(0);
        }
        return QObject::eventFilter(watched, event);
    }
};
