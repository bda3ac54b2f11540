#include "platform/qt/PicturePainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <array>
#include <climits>
#include <type_traits>
#include <variant>

namespace vek::qt {

namespace {

using forms::CardFace;

constexpr int CardWidth = 72;
constexpr int CardHeight = 100;
constexpr int IconSize = 32;

// The classic 16 colours. After painting every pixel takes the nearest of
// these; their half tones stand in for the smoothed edges of the signs.
constexpr std::array<QRgb, 16> Palette{
    0xff000000, 0xff000080, 0xff008000, 0xff008080, 0xff800000, 0xff800080, 0xff808000, 0xffc0c0c0,
    0xff808080, 0xff0000ff, 0xff00ff00, 0xff00ffff, 0xffff0000, 0xffff00ff, 0xffffff00, 0xffffffff,
};

QRgb NearestInPalette(QRgb pixel) {
    QRgb best = Palette[0];
    int bestDistance = INT_MAX;
    for (QRgb entry : Palette) {
        const int dr = qRed(pixel) - qRed(entry);
        const int dg = qGreen(pixel) - qGreen(entry);
        const int db = qBlue(pixel) - qBlue(entry);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = entry;
        }
    }
    return best;
}

// Each pixel becomes either transparent or one palette colour.
QImage ReduceTo16Colours(const QImage& painted) {
    QImage image = painted.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            line[x] = qAlpha(line[x]) < 128 ? qRgba(0, 0, 0, 0) : NearestInPalette(line[x]);
        }
    }
    return image;
}

QColor ToQColor(forms::Color c) { return QColor(c.r, c.g, c.b); }

QImage NewCanvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QFont SignFont(double pixelSize, bool condensed = false) {
    QFont font(condensed ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("DejaVu Sans"));
    font.setFamilies({font.family(), QStringLiteral("DejaVu Sans"), QStringLiteral("IPAPGothic")});
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setBold(true);
    return font;
}

// Light bodies take dark corner signs, dark bodies light ones.
QColor InkFor(const QColor& body) {
    const int luma = (299 * body.red() + 587 * body.green() + 114 * body.blue()) / 1000;
    return luma > 140 ? QColor(Qt::black) : QColor(Qt::white);
}

// A 6 and a 9 turn into each other upside down; a bar underneath tells them apart.
bool NeedsUnderline(const QString& sign) { return sign == QLatin1String("6") || sign == QLatin1String("9"); }

// The sign as an outline path centred on the origin, with its bar if it needs one.
QPainterPath CentredText(const QString& text, const QFont& font) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    if (NeedsUnderline(text)) {
        const QRectF glyph = path.boundingRect();
        const double thickness = font.pixelSize() / 10.0;
        path.addRect(QRectF(glyph.left(), glyph.bottom() + thickness, glyph.width(), thickness));
    }
    const QRectF box = path.boundingRect();
    return path.translated(-box.center());
}

// The oval tilts to the right, like a card held in the hand.
constexpr double OvalTilt = 25.0;
const QRectF OvalRect(-21, -37, 42, 74);

void PaintOval(QPainter& p, const QColor& fill) {
    p.save();
    p.translate(CardWidth / 2.0, CardHeight / 2.0);
    p.rotate(OvalTilt);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(OvalRect);
    p.restore();
}

// Quarters clockwise from top-left, in a frame already turned to the tilt.
void FillQuarters(QPainter& p, const QRectF& oval, const std::array<forms::Color, 4>& quarters) {
    // Angles run anticlockwise from three o'clock.
    constexpr std::array<double, 4> startAngles{90, 0, 270, 180};
    for (std::size_t i = 0; i < quarters.size(); ++i) {
        QPainterPath quarter;
        quarter.moveTo(oval.center());
        quarter.arcTo(oval, startAngles[i], 90);
        quarter.closeSubpath();
        p.setBrush(ToQColor(quarters[i]));
        p.drawPath(quarter);
    }
}

void PaintDisc(QPainter& p, const std::array<forms::Color, 4>& quarters) {
    p.save();
    p.translate(CardWidth / 2.0, CardHeight / 2.0);
    p.rotate(OvalTilt);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(OvalRect.adjusted(-2, -2, 2, 2));
    FillQuarters(p, OvalRect, quarters);
    p.restore();
}

void PaintBigSign(QPainter& p, const QString& sign, const QColor& fill) {
    if (sign.isEmpty()) return;
    const QPainterPath path = CentredText(sign, SignFont(40));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(CardWidth / 2.0, CardHeight / 2.0);
    p.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void PaintCornerSign(QPainter& p, const QString& sign, const QColor& ink) {
    if (sign.isEmpty()) return;
    const bool word = sign.size() > 1;
    const QFont font = word ? SignFont(8, true) : SignFont(14);
    p.setFont(font);
    p.setPen(ink);
    const QFontMetricsF metrics(font);
    // The top-left 24 pixels stay visible when cards overlap in the hand.
    const double left = word ? 6 : 7;
    const double top = word ? 5 : 4;
    const QPointF origin(left, top + metrics.ascent());
    p.drawText(origin, sign);
    if (NeedsUnderline(sign)) {
        const QRectF glyph = metrics.tightBoundingRect(sign).translated(origin);
        p.fillRect(QRectF(glyph.left(), glyph.bottom() + 1, glyph.width(), 1), ink);
    }
}

QImage PaintCard(const CardFace& face) {
    QImage image = NewCanvas(CardWidth, CardHeight);
    QPainter p(&image);
    // Shapes keep hard edges: blended edges would fall on stray palette greys.
    // Only the signs are smoothed, where the palette's half tones fit.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRect(0, 0, CardWidth - 1, CardHeight - 1), 7, 7);

    const bool coloured = face.kind == CardFace::Kind::Coloured;
    const QColor body = coloured ? ToQColor(face.colour) : QColor(Qt::black);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRoundedRect(QRect(4, 4, CardWidth - 8, CardHeight - 8), 4, 4);

    const QString big = QString::fromStdU16String(face.big);
    if (coloured) {
        PaintOval(p, Qt::white);
        PaintBigSign(p, big, body);
    } else {
        PaintDisc(p, face.disc);
        PaintBigSign(p, big, Qt::white);
    }

    const QString corner = QString::fromStdU16String(face.corner);
    const QColor ink = coloured ? InkFor(body) : QColor(Qt::white);
    PaintCornerSign(p, corner, ink);
    p.translate(CardWidth, CardHeight);
    p.rotate(180);
    PaintCornerSign(p, corner, ink);
    p.end();
    return ReduceTo16Colours(image);
}

QImage PaintArrow(const forms::ArrowIcon& arrow) {
    QImage image = NewCanvas(IconSize, IconSize);
    QPainter p(&image);
    // An arrow pointing right, then turned to point up-left or up-right.
    QPainterPath path;
    path.moveTo(-12, -4);
    path.lineTo(2, -4);
    path.lineTo(2, -10);
    path.lineTo(13, 0);
    path.lineTo(2, 10);
    path.lineTo(2, 4);
    path.lineTo(-12, 4);
    path.closeSubpath();
    p.translate(IconSize / 2.0, IconSize / 2.0);
    p.rotate(arrow.pointsLeft ? -135 : -45);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(128, 128, 128));
    p.drawPath(path);
    p.end();
    return ReduceTo16Colours(image);
}

// A card small enough for the icon: rim, body, oval or disc and the big sign.
void PaintMiniCard(QPainter& p, const CardFace& face) {
    const bool coloured = face.kind == CardFace::Kind::Coloured;
    const QColor body = coloured ? ToQColor(face.colour) : QColor(Qt::black);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-9, -26, 18, 26), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawRect(QRectF(-7, -24, 15, 23));
    p.save();
    p.translate(0.5, -12.5);
    p.rotate(OvalTilt);
    const QRectF oval(-5, -9, 10, 18);
    if (coloured) {
        p.setBrush(Qt::white);
        p.drawEllipse(oval);
    } else {
        FillQuarters(p, oval, face.disc);
    }
    p.restore();
    if (!face.big.empty()) {
        const QPainterPath sign = CentredText(QString::fromStdU16String(face.big), SignFont(13));
        p.save();
        p.translate(0.5, -12.5);
        p.setPen(coloured ? Qt::NoPen : QPen(Qt::black, 1));
        p.setBrush(coloured ? body : QColor(Qt::white));
        p.drawPath(sign);
        p.restore();
    }
}

QImage PaintProgramIcon(const forms::ProgramIcon& icon) {
    QImage image = NewCanvas(IconSize, IconSize);
    QPainter p(&image);
    const int count = static_cast<int>(icon.fan.size());
    constexpr double step = 20.0;  // degrees between two cards of the fan
    for (int i = 0; i < count; ++i) {
        p.save();
        p.translate(IconSize / 2.0, IconSize - 2.0);
        p.rotate((i - (count - 1) / 2.0) * step);
        PaintMiniCard(p, icon.fan[static_cast<std::size_t>(i)]);
        p.restore();
    }
    p.end();
    return ReduceTo16Colours(image);
}

}  // namespace

QImage PaintPicture(const forms::PictureDesign& description) {
    return std::visit(
        [](const auto& picture) -> QImage {
            using T = std::decay_t<decltype(picture)>;
            if constexpr (std::is_same_v<T, forms::CardFace>) {
                return PaintCard(picture);
            } else if constexpr (std::is_same_v<T, forms::ArrowIcon>) {
                return PaintArrow(picture);
            } else {
                return PaintProgramIcon(picture);
            }
        },
        description);
}

}  // namespace vek::qt
