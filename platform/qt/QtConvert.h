#pragma once
// Small conversions between the forms model and Qt: texts, colours, fonts.
#include <QColor>
#include <QFont>
#include <QString>
#include <string>
#include <string_view>

#include "platform/forms/Types.h"

namespace vek::qt {

inline QString ToQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}
inline std::u16string ToU16(const QString& text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                          static_cast<std::size_t>(text.size()));
}
inline QColor ToQColor(forms::Color c) { return QColor(c.r, c.g, c.b); }

// A caption as the window system draws it: a text ends at its first NUL, so a
// fixed text never assigned (all NULs) shows as nothing, not as empty boxes.
QString ShownText(std::u16string_view text);

// "\r\n" and a lone "\r" both break a line; the text ends at its first NUL.
QString WithLineBreaks(std::u16string_view text);

// The model's font. Sizes are points at 96 dots per inch, so they become whole
// pixel sizes (9 pt = 12 px, 11.25 pt = 15 px) that fit the twip layout on any screen.
QFont ToQFont(const forms::Font& font);

// The face to draw `text` in when it must keep within `room` pixels: `font`
// itself when the text fits, else the same face condensed (down to 75 %), and
// only when that is not enough, smaller as well (down to two thirds of its
// size). Trailing blanks show nothing and need no room. A text too wide even
// then gets the smallest of these.
QFont FittedFont(const QFont& font, const QString& text, int room);

// The advance of the widest line of `text` in `font` in whole pixels, rounded
// up, trailing blanks left out.
int TextWidth(const QFont& font, const QString& text);

// Maps the fonts the forms name onto faces installed here and makes the
// toolkit's own default a face with Japanese glyphs. Needs the application object.
void SetUpFonts();

}  // namespace vek::qt
