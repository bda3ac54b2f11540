#pragma once
#include <cstdint>
#include <string>

namespace vek::forms {

// Twips: 15 make one pixel.
constexpr int TwipsPerPixel = 15;
constexpr int ToPixels(int twips) { return twips / TwipsPerPixel; }
constexpr int ToTwips(int pixels) { return pixels * TwipsPerPixel; }

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Color&) const = default;
};
namespace colors {
constexpr Color Black{0, 0, 0};
constexpr Color White{255, 255, 255};
constexpr Color ButtonFace{192, 192, 192};   // the system face colour
constexpr Color WindowText{0, 0, 0};
constexpr Color WindowBack{255, 255, 255};
}  // namespace colors

struct Font {
    std::u16string name = u"ＭＳ Ｐゴシック";
    double size = 12;  // points
    bool bold = false;
    bool italic = false;
    bool operator==(const Font&) const = default;
};

// Key codes of KeyDown and character codes of KeyPress.
namespace keys {
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Tab = 9;
constexpr int Space = 32;
constexpr int F1 = 112;
constexpr int F2 = 113;
}  // namespace keys

// Message box styles and answers.
namespace msgbox {
constexpr int OkOnly = 0;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Ok = 1;
}  // namespace msgbox

// Picture handles; 0 is no picture.
using Picture = int;
constexpr Picture NoPicture = 0;

}  // namespace vek::forms
