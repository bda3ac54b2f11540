// Where Vek32's start-up time goes, phase by phase (printed to stderr).
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "bench/ExitWhenShown.h"
#include "core/Context.h"
#include "game/frm_Main.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtPump.h"

namespace {
QElapsedTimer clock_;
// Each figure is the time since clock_ started, not the length of a phase, so a phase costs the
// difference between its line and the one before.
void Mark(const char* what) { std::fprintf(stderr, "%7.1f ms  %s\n", clock_.nsecsElapsed() / 1e6, what); }

class MarkWhenShown : public ExitWhenShown {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The mark has to come before the base filter, which may leave through _exit and would
        // then lose the line.
        if (event->type() == QEvent::Expose) Mark("exposed");
        return ExitWhenShown::eventFilter(watched, event);
    }
};
}  // namespace

int main(int argc, char** argv) {
    // Started ahead of QApplication so that the first mark includes Qt's own construction.
    clock_.start();
    QApplication application(argc, argv);
    Mark("application");
    MarkWhenShown filter;
    application.installEventFilter(&filter);
    vek::QtPump pump;
    vek::qt::QtBackend backend;
    Mark("backend");
    vek::forms::Environment env(pump, backend);
    vek::Random random;
    vek::Context ctx(env, random, vek::AppInfo::ForThisBuild());
    vek::frm_Main table(ctx);
    Mark("table built");
    // Loading is called by itself here so that its time is printed apart from that of Show.
    table.Load();
    Mark("table loaded");
    ctx.table.ActiveDone = 1;
    table.Show();
    Mark("shown");
    return QApplication::exec();
}
