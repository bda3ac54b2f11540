/*
 * Prepares model texts and fonts for Qt. WithLineBreaks builds on ShownText, and ToQFont shares
 * its size rule with the default font. ToQFont passes on the model's font name unchanged, relying
 * on the substitutions SetUpFonts registers to find a suitable face.
 */
#include "platform/qt/QtConvert.h"

#include <QApplication>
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
