// A bare Qt window of the table's size: the yardstick for Vek32's start-up.
#include <QApplication>
#include <QWidget>

#include "bench/ExitWhenShown.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ExitWhenShown filter;
    application.installEventFilter(&filter);
    QWidget window;
    window.resize(510, 407);
    window.show();
    return QApplication::exec();
}
