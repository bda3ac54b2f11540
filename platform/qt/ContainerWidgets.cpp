/*
 * Connects the container widgets to the form model. Painting fills the background and then draws
 * the controls that have no widget of their own; mouse events go to a ClickTracker, which
 * remembers the control under the press and raises its click on release. Each handler fetches the
 * peer first and does nothing for the model once the widget is unbound.
 */
#include "platform/qt/ContainerWidgets.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/qt/GraphicalControls.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtFormPeer.h"

namespace vek::qt {

void ClickTracker::Press(Bound& container, QMouseEvent* event) {
    // A press of another button also forgets the earlier one, so a left press followed by a right
    // press makes no click.
    pressed_ = nullptr;
    QtFormPeer* peer = container.Peer();
    if (!peer || event->button() != Qt::LeftButton) return;
    pressed_ = HitTest(*peer, container.BoundControl(), event->position().toPoint());
}

void ClickTracker::Release(Bound& container, QMouseEvent* event) {
    forms::Control* pressed = pressed_;
    // Cleared before the click is raised, so a handler that lets events flow finds no old press
    // here.
    pressed_ = nullptr;
    QtFormPeer* peer = container.Peer();
    if (!peer || !pressed || event->button() != Qt::LeftButton) return;
    // The control may have gone while the button was down.
    if (!peer->Knows(pressed)) return;
    // Sliding off the control before letting go cancels the click. This test needs the peer, so it
    // comes after the checks above.
    if (HitTest(*peer, container.BoundControl(), event->position().toPoint()) != pressed) return;
    // Kept as the last step: the handler may close the form, and nothing after it touches the peer
    // or the control.
    pressed->RaiseClick();
}

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void ClientArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QtFormPeer* peer = Peer();
    if (!peer) return;
    painter.fillRect(rect(), ToQColor(peer->GetForm().BackColor()));
    // nullptr selects the controls that lie directly on the form rather than in a picture box or
    // frame.
    PaintGraphicalControls(painter, *peer, nullptr);
}

void ClientArea::resizeEvent(QResizeEvent*) {
    if (QtFormPeer* peer = Peer()) peer->ClientResized();
}

void ClientArea::mousePressEvent(QMouseEvent* event) { clicks_.Press(*this, event); }
void ClientArea::mouseReleaseEvent(QMouseEvent* event) { clicks_.Release(*this, event); }

PictureBoxWidget::PictureBoxWidget(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void PictureBoxWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QtFormPeer* peer = Peer();
    auto* box = static_cast<forms::PictureBox*>(BoundControl());
    if (!peer || !box) return;
    painter.fillRect(rect(), ToQColor(box->BackColor()));
    PaintGraphicalControls(painter, *peer, box);
    if (box->Border()) {
        painter.setPen(QColor(0, 0, 0));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the rectangle's width and height. For a box
        // 100 pixels wide the right edge falls on column 99, the last visible one.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBoxWidget::mousePressEvent(QMouseEvent* event) { clicks_.Press(*this, event); }
void PictureBoxWidget::mouseReleaseEvent(QMouseEvent* event) { clicks_.Release(*this, event); }

FrameWidget::FrameWidget(QWidget* parent) : QGroupBox(parent) { setFocusPolicy(Qt::NoFocus); }

void FrameWidget::paintEvent(QPaintEvent* event) {
    // The base class paints the frame and title with its own painter, which must be finished
    // before another one opens on the same widget.
    QGroupBox::paintEvent(event);
    QtFormPeer* peer = Peer();
    if (!peer || !BoundControl()) return;
    QPainter painter(this);
    PaintGraphicalControls(painter, *peer, BoundControl());
}

void FrameWidget::mousePressEvent(QMouseEvent* event) { clicks_.Press(*this, event); }
void FrameWidget::mouseReleaseEvent(QMouseEvent* event) { clicks_.Release(*this, event); }

}  // namespace vek::qt
