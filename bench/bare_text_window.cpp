// A bare Qt window of the table's size with a menu bar and one line of
// Japanese text: what any window with text pays for its fonts.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "bench/ExitWhenShown.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ExitWhenShown filter;
    application.installEventFilter(&filter);
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("ゲーム(&G)"));
    auto* label = new QLabel(QStringLiteral("Vekへようこそ!!"));
    label->setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 12));
    window.setCentralWidget(label);
    window.resize(510, 430);
    window.show();
    return QApplication::exec();
}
