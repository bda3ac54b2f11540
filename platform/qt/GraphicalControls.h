#pragma once
// Labels, images, shapes and lines have no window of their own: their
// container paints them in the model's stacking order, beneath its windowed
// children, and finds the one under the mouse.
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace vek::forms {
class Control;
class Label;
}  // namespace vek::forms

namespace vek::qt {

class QtFormPeer;

// Paints the visible graphical controls held by `container` (nullptr: the form itself).
void PaintGraphicalControls(QPainter& painter, QtFormPeer& peer, const forms::Control* container);

// The top-most visible, enabled label or image of `container` at `point`;
// shapes and lines take no clicks.
forms::Control* HitTest(QtFormPeer& peer, const forms::Control* container, QPoint point);

// How a label's caption is drawn: the text as shown, the label's font fitted
// to the room the text has, and the rectangle it is aligned in. The room is
// the label's own width, or the width of its text room at the label's line;
// either way no further than the right edge of its container.
struct ShownCaption {
    QString text;
    QFont font;
    QRect area;  // in the container's pixels
    int flags = 0;
    int room = 0;  // pixels; very large when nothing bounds the text
};
ShownCaption CaptionOf(const forms::Label& label);

// The size in pixels an auto-sized label takes for its text: the text's own
// width in the font it is drawn in, or its width as it stands when the label
// wraps words.
QSize AutoSizeOf(const forms::Label& label);

// Where a control lies in its container, in pixels.
QRect PixelRect(const forms::Control& control);

}  // namespace vek::qt
