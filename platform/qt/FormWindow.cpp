#include "platform/qt/FormWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>

#include "platform/qt/QtFormPeer.h"

namespace vek::qt {

FormWindow::FormWindow() : QWidget(nullptr, Qt::Window) {}

void FormWindow::SetParts(QMenuBar* menuBar, QWidget* client) {
    menuBar_ = menuBar;
    client_ = client;
    LayOut();
}

int FormWindow::MenuBarHeight(int width) const {
    if (!menuBar_ || menuBar_->isHidden()) return 0;
    menuBar_->ensurePolished();
    const int height = menuBar_->heightForWidth(width);
    return height > 0 ? height : menuBar_->sizeHint().height();
}

void FormWindow::LayOut() {
    const int bar = MenuBarHeight(width());
    if (menuBar_) menuBar_->setGeometry(0, 0, width(), bar);
    if (client_) client_->setGeometry(0, bar, width(), std::max(0, height() - bar));
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The form decides: it unloads, and its unloading hides us.
    event->ignore();
    QtFormPeer* peer = Peer();
    // Without a control box there is no way to close the window but its own buttons.
    if (!peer || !peer->GetForm().ControlBox()) return;
    // A window behind a modal one takes no input and cannot be closed.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != this) return;
    peer->CloseRequested();
}

void FormWindow::resizeEvent(QResizeEvent*) {
    LayOut();
    if (QtFormPeer* peer = Peer()) peer->WindowPlaced();
}

void FormWindow::moveEvent(QMoveEvent*) {
    if (QtFormPeer* peer = Peer()) peer->WindowPlaced();
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        if (QtFormPeer* peer = Peer()) peer->WindowStateChanged();
    }
}

bool FormWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // Made before it maps, with the hints Qt derives from our flags: ours replace them.
    if (event->type() == QEvent::WinIdChange) {
        if (QtFormPeer* peer = Peer()) peer->WriteFrameHints();
    }
    return handled;
}

}  // namespace vek::qt
