#pragma once
// One application object for every Qt test of the program. It is never
// destroyed: Qt's own statics (input devices among them) must not outlive it.
// Without a platform named, the tests draw offscreen.
#include <QApplication>
#include <cstdlib>

namespace vek::qt {

inline void EnsureApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "vek_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

}  // namespace vek::qt
