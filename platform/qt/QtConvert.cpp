#include "platform/qt/QtConvert.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>

namespace vek::qt {

namespace {
constexpr char kProportionalGothic[] = "IPAPGothic";
constexpr char kFixedGothic[] = "IPAGothic";

// Rounds to the nearest pixel: 8 pt is 10.67, so 11. The floor of 1 matters because Qt rejects a
// pixel size of zero or less.
int PixelSize(double points) { return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))); }
}  // namespace

// Without a NUL, find returns npos and substr keeps the whole text.
QString ShownText(std::u16string_view text) { return ToQString(text.substr(0, text.find(u'\0'))); }

QString WithLineBreaks(std::u16string_view text) {
    QString s = ShownText(text);
    // Pairs go first; otherwise "\r\n" would end up as two breaks.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar(u'\r'), QChar(u'\n'));
    return s;
}

QFont ToQFont(const forms::Font& font) {
    QFont f(ToQString(font.name));
    f.setPixelSize(PixelSize(font.size));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

int TextWidth(const QFont& font, const QString& text) {
    // Glyphs sit at fractions of a pixel: a part of a pixel still needs the pixel.
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (QStringView line : QStringView(text).split(u'\n')) {
        while (!line.isEmpty() && line.back().isSpace()) line.chop(1);
        widest = std::max(widest, metrics.horizontalAdvance(line.toString()));
    }
    return static_cast<int>(std::ceil(widest - 1e-6));
}

QFont FittedFont(const QFont& font, const QString& text, int room) {
    constexpr int kNarrowest = 75;
    const int width = TextWidth(font, text);
    if (width <= room) return font;
    const int size = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    const int smallest = std::max(1, (2 * size + 2) / 3);
    QFont fitted = font;
    for (int px = size; px >= smallest; --px) {
        fitted.setPixelSize(px);
        fitted.setStretch(QFont::Unstretched);
        const int full = TextWidth(fitted, text);
        if (full <= room) return fitted;
        // Advances shrink about in proportion to the stretch: start near the
        // answer and step down, since glyph positions round to whole pixels.
        int stretch = std::clamp(100 * std::max(room, 0) / std::max(full, 1) + 1, kNarrowest, 99);
        for (; stretch >= kNarrowest; --stretch) {
            fitted.setStretch(stretch);
            if (TextWidth(fitted, text) <= room) return fitted;
        }
    }
    fitted.setStretch(kNarrowest);
    return fitted;
}

void SetUpFonts() {
    // fontconfig knows none of these names; left alone, Qt would take a Latin
    // face and borrow Japanese glyphs from the fixed-width one.
    QFont::insertSubstitution(ToQString(u"ＭＳ Ｐゴシック"), kProportionalGothic);
    QFont::insertSubstitution(QStringLiteral("MS PGothic"), kProportionalGothic);
    QFont::insertSubstitution(QStringLiteral("MS UI Gothic"), kProportionalGothic);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), kProportionalGothic);
    QFont::insertSubstitution(ToQString(u"ＭＳ ゴシック"), kFixedGothic);
    QFont::insertSubstitution(QStringLiteral("MS Gothic"), kFixedGothic);
    QFont standard(kProportionalGothic);
    standard.setPixelSize(PixelSize(9));
    QApplication::setFont(standard);
}

}  // namespace vek::qt
