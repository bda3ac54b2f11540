// Vek32's start-up, ended when the card table is first exposed.
#include <QApplication>

#include "bench/ExitWhenShown.h"
#include "core/Context.h"
#include "game/frm_Main.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtPump.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ExitWhenShown filter;
    // Installed on the application, the filter sees the events of every object; it must be in
    // place before Show, or the first exposure could pass unnoticed.
    application.installEventFilter(&filter);
    vek::QtPump pump;
    vek::qt::QtBackend backend;
    vek::forms::Environment env(pump, backend);
    vek::Random random;
    vek::Context ctx(env, random, vek::AppInfo::ForThisBuild());
    vek::frm_Main table(ctx);
    table.Show();
    // Normally does not return: the filter ends the process from inside this loop.
    return QApplication::exec();
}
