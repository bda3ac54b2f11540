/*
 * Paints the labels, images, shapes and lines of one container and finds which label or image lies
 * under a point. The model's twips become whole pixels first, in coordinates relative to the
 * container. CaptionOf settles a label's text, flags, area and fitted font for PaintLabel and
 * AutoSizeOf alike, so a label is measured with the font it is drawn in. Painting follows the
 * form's stacking list from back to front, while HitTest walks it backwards, so the topmost
 * candidate gets the click.
 */
#include "platform/qt/GraphicalControls.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtFormPeer.h"

namespace vek::qt {

namespace {
using forms::ToPixels;

// Stands for no limit: a caption whose room reaches this value keeps its designed font size, and
// AutoSizeOf measures in a rectangle this tall so that height never restricts the result.
constexpr int kLargeExtent = 1 << 20;

int HorizontalFlags(forms::Alignment alignment) {
    switch (alignment) {
        case forms::Alignment::Right:
            return Qt::AlignRight;
        case forms::Alignment::Center:
            return Qt::AlignHCenter;
        default:
            return Qt::AlignLeft;
    }
}

int TextFlags(const forms::Label& label) {
    int flags = HorizontalFlags(label.GetAlignment()) | Qt::AlignTop;
    if (label.WordWrap()) flags |= Qt::TextWordWrap;
    return flags;
}

int BorderWidth(const forms::Label& label) { return label.Border() ? 1 : 0; }

// Where a shape's outline runs: squares and circles keep to the middle of
// their rectangle.
QRectF OutlineRect(const forms::Shape& shape) {
    QRectF rect = PixelRect(shape);
    const forms::ShapeKind kind = shape.GetShape();
    if (kind == forms::ShapeKind::Square || kind == forms::ShapeKind::Circle) {
        // A circle of 40 x 30 pixels at (0, 0) gets a side of 30 and moves to (5, 0).
        const qreal side = std::min(rect.width(), rect.height());
        rect = QRectF(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    }
    return rect;
}

// Pixels from `left` to the right edge of the label's container: a frame's or
// a picture box's width, or the client area the form was designed with.
int RoomToTheRight(const forms::Label& label, int left) {
    if (const forms::Control* container = label.Container()) return ToPixels(container->Width()) - left;
    const int client = label.Owner().ClientWidth();
    // A client width of 0 sets no limit. The result is zero or negative when the label starts at
    // or past the edge, and CaptionOf has to allow for that.
    return client > 0 ? ToPixels(client) - left : kLargeExtent;
}

// The width a text line from `top` to `bottom` has inside `room`, with its
// centre: inside an oval, the chord at whichever edge of the line lies farther
// from the middle, less the outline and a small margin on either side.
std::pair<int, double> RoomAcross(const forms::Control& room, int top, int bottom) {
    constexpr double kMargin = 2;
    if (room.Kind() != forms::ControlKind::Shape) {
        const QRect rect = PixelRect(room);
        return {rect.width(), rect.left() + rect.width() / 2.0};
    }
    const auto& shape = static_cast<const forms::Shape&>(room);
    const QRectF rect = OutlineRect(shape);
    const double halfWidth = rect.width() / 2 - 1;
    const double halfHeight = rect.height() / 2 - 1;
    double half = halfWidth;
    const forms::ShapeKind kind = shape.GetShape();
    if (kind == forms::ShapeKind::Oval || kind == forms::ShapeKind::Circle) {
        const double dy = std::max(std::abs(top - rect.center().y()), std::abs(bottom - rect.center().y()));
        // With half axes of 50 and 25 and a line edge 15 from the middle, the half chord is 50 *
        // sqrt(1 - 0.36) = 40, which leaves 2 * (40 - 2) = 76 pixels. A line that reaches the
        // oval's edge gets 0, so the root never sees a negative number.
        half = dy < halfHeight ? halfWidth * std::sqrt(1 - (dy / halfHeight) * (dy / halfHeight)) : 0;
    }
    return {std::max(0, static_cast<int>(std::floor(2 * (half - kMargin)))), rect.center().x()};
}

const QPixmap* PixmapOf(QtFormPeer& peer, const forms::Image& image) {
    const forms::PictureStore& store = peer.GetForm().Env().Pictures();
    if (!store.Has(image.Picture())) return nullptr;
    return &peer.Backend().Pixmap(store, image.Picture());
}

// An image shows its picture at its natural size unless it stretches it.
QRect ImageRect(QtFormPeer& peer, const forms::Image& image) {
    const QRect rect = PixelRect(image);
    if (image.Stretch()) return rect;
    const QPixmap* pixmap = PixmapOf(peer, image);
    // Without a picture the control's own rectangle stands in, so an empty image can still be
    // clicked.
    if (!pixmap) return rect;
    return QRect(rect.topLeft(), pixmap->size());
}

void PaintLabel(QPainter& painter, const forms::Label& label) {
    const QRect rect = PixelRect(label);
    if (rect.isEmpty()) return;
    if (!label.Transparent()) painter.fillRect(rect, ToQColor(label.BackColor()));
    if (label.Border()) {
        painter.setPen(QColor(0, 0, 0));
        painter.setBrush(Qt::NoBrush);
        // With a one-pixel pen drawRect covers one pixel more than the given width and height, so
        // the rectangle shrinks to keep the border on the label.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    const ShownCaption shown = CaptionOf(label);
    if (shown.text.isEmpty()) return;
    painter.setFont(shown.font);
    painter.setPen(label.Enabled() ? ToQColor(label.ForeColor()) : QColor(128, 128, 128));
    painter.drawText(shown.area, shown.flags, shown.text);
}

void PaintImage(QPainter& painter, QtFormPeer& peer, const forms::Image& image) {
    const QPixmap* pixmap = PixmapOf(peer, image);
    if (!pixmap) return;
    if (image.Stretch()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawPixmap(PixelRect(image), *pixmap);
        // The same painter goes on to the next control, so the hint must not stay set.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    } else {
        painter.drawPixmap(PixelRect(image).topLeft(), *pixmap);
    }
}

void PaintShape(QPainter& painter, const forms::Shape& shape) {
    QRectF rect = OutlineRect(shape);
    if (rect.isEmpty()) return;
    const forms::ShapeKind kind = shape.GetShape();
    // A one-pixel outline lies inside the shape's rectangle.
    rect.adjust(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(ToQColor(shape.BorderColor()), 1));
    painter.setBrush(shape.FillSolid() ? QBrush(ToQColor(shape.FillColor())) : QBrush(Qt::NoBrush));
    if (kind == forms::ShapeKind::Oval || kind == forms::ShapeKind::Circle) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawEllipse(rect);
        painter.setRenderHint(QPainter::Antialiasing, false);
    } else {
        painter.drawRect(rect);
    }
}

void PaintLine(QPainter& painter, const forms::Line& line) {
    QPen pen(ToQColor(line.BorderColor()), std::max(1, line.BorderWidth()));
    // Flat caps stop at the end points; square ones would lengthen the line by half its width at
    // each end.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QPoint(ToPixels(line.X1()), ToPixels(line.Y1())),
                     QPoint(ToPixels(line.X2()), ToPixels(line.Y2())));
}
}  // namespace

ShownCaption CaptionOf(const forms::Label& label) {
    ShownCaption shown;
    shown.text = WithLineBreaks(label.Caption());
    shown.flags = TextFlags(label);
    const QFont font = ToQFont(label.GetFont());
    const int border = BorderWidth(label);
    const QRect inner = PixelRect(label).adjusted(border, border, -border, -border);
    shown.area = inner;
    // A word-wrapping label keeps this value, so its font is never fitted.
    shown.room = kLargeExtent;
    if (!label.WordWrap()) {
        if (const forms::Control* room = label.TextRoom()) {
            const int lines = static_cast<int>(shown.text.count(u'\n')) + 1;
            // The height is taken at the full font size, before any fitting: two lines of 16
            // pixels starting at 10 reach down to 42, and RoomAcross judges an oval over that
            // span.
            const int bottom = inner.top() + lines * QFontMetrics(font).height();
            const auto [width, centre] = RoomAcross(*room, inner.top(), bottom);
            shown.room = width;
            // The area takes the room's width and centre, so the alignment now works within the
            // room and not within the label. It grows downwards when the lines need more height
            // than the label has.
            shown.area = QRect(static_cast<int>(std::lround(centre - width / 2.0)), inner.top(), width,
                               std::max(inner.height(), bottom - inner.top()));
        } else {
            // An auto-sizing label gets its width from the text, so its present width must not
            // limit the font.
            shown.room = label.AutoSize() ? kLargeExtent : inner.width();
        }
        shown.room = std::min(shown.room, RoomToTheRight(label, shown.area.left()));
    }
    // A label that starts beyond its container's edge shows nothing to fit.
    const bool bounded = shown.room > 0 && shown.room < kLargeExtent;
    shown.font = bounded ? FittedFont(font, shown.text, shown.room) : font;
    return shown;
}

// Each value is cut to whole pixels on its own: a left of 100 and a width of 100 twips give 6 and
// 6, a right edge at 12, although 200 twips alone convert to 13.
QRect PixelRect(const forms::Control& control) {
    return QRect(ToPixels(control.Left()), ToPixels(control.Top()), ToPixels(control.Width()),
                 ToPixels(control.Height()));
}

void PaintGraphicalControls(QPainter& painter, QtFormPeer& peer, const forms::Control* container) {
    for (const forms::Control* c : peer.GetForm().Controls()) {
        // A null container means the form's client area. Only direct children are painted, since
        // nested containers make this call for their own contents.
        if (!c->IsGraphical() || c->Container() != container || !c->Visible()) continue;
        switch (c->Kind()) {
            case forms::ControlKind::Label:
                PaintLabel(painter, static_cast<const forms::Label&>(*c));
                break;
            case forms::ControlKind::Image:
                PaintImage(painter, peer, static_cast<const forms::Image&>(*c));
                break;
            case forms::ControlKind::Shape:
                PaintShape(painter, static_cast<const forms::Shape&>(*c));
                break;
            case forms::ControlKind::Line:
                PaintLine(painter, static_cast<const forms::Line&>(*c));
                break;
            default:
                break;
        }
    }
}

forms::Control* HitTest(QtFormPeer& peer, const forms::Control* container, QPoint point) {
    const auto& controls = peer.GetForm().Controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        forms::Control* c = *it;
        // Hidden and disabled controls let the point through to whatever lies beneath, and so do
        // shapes and lines further down. A transparent label still counts with its whole
        // rectangle.
        if (c->Container() != container || !c->Visible() || !c->Enabled()) continue;
        QRect area;
        if (c->Kind() == forms::ControlKind::Label) {
            area = PixelRect(*c);
        } else if (c->Kind() == forms::ControlKind::Image) {
            area = ImageRect(peer, static_cast<const forms::Image&>(*c));
        } else {
            continue;
        }
        if (area.contains(point)) return c;
    }
    return nullptr;
}

QSize AutoSizeOf(const forms::Label& label) {
    const ShownCaption shown = CaptionOf(label);
    const QFontMetrics metrics(shown.font);
    const QString& text = shown.text;
    const int border = 2 * BorderWidth(label);
    // A slanted face leans past its last advance.
    const int slant = label.GetFont().italic ? (metrics.height() + 5) / 6 : 0;
    if (label.WordWrap()) {
        // Wrapped text keeps the label's width and changes only its height. At least one pixel is
        // left when the border uses up the width.
        const int width = std::max(1, ToPixels(label.Width()) - border);
        const QRect r = metrics.boundingRect(QRect(0, 0, width, kLargeExtent), TextFlags(label), text);
        return QSize(width + border, std::max(r.height(), metrics.height()) + border);
    }
    // An empty caption still keeps the height of one line, though its width falls to the border
    // alone.
    if (text.isEmpty()) return QSize(border, metrics.height() + border);
    const QRect r = metrics.boundingRect(QRect(0, 0, kLargeExtent, kLargeExtent), TextFlags(label), text);
    return QSize(r.width() + slant + border, std::max(r.height(), metrics.height()) + border);
}

}  // namespace vek::qt
