#pragma once
// The top-level window of one form: an optional menu bar over the client
// area, laid out by hand so the client area gets exactly the form's size.
#include <QWidget>

#include "platform/qt/Bound.h"

class QMenuBar;

namespace vek::qt {

class FormWindow : public QWidget, public Bound {
public:
    FormWindow();

    void SetParts(QMenuBar* menuBar, QWidget* client);
    QMenuBar* MenuBar() const { return menuBar_; }
    QWidget* Client() const { return client_; }
    // The menu bar's height at a given width; 0 without one.
    int MenuBarHeight(int width) const;
    void LayOut();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    QMenuBar* menuBar_ = nullptr;
    QWidget* client_ = nullptr;
};

}  // namespace vek::qt
