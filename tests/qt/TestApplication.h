#pragma once
// One application object for every Qt test of the program. It is never
// destroyed: Qt's own statics (input devices among them) must not outlive it.
#include <QApplication>

namespace vek::qt {

inline void EnsureApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

}  // namespace vek::qt
