#pragma once
// Pictures are drawn in memory at start-up from descriptions. The game says
// what a picture shows; a backend paints it. Images hold handles into here.
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "platform/forms/Types.h"

namespace vek::forms {

// A playing card, 72 x 100 pixels: a white-rimmed card with a body colour,
// one large sign in the middle and a small sign in the top-left corner that
// stands again, upside down, in the bottom-right corner.
struct CardFace {
    enum class Kind {
        Coloured,  // body in `colour`, the large sign on a white tilted oval
        Wild,      // black body, the large sign on the four-colour disc
        Back,      // black body with the four-colour disc and no signs
    };
    Kind kind = Kind::Coloured;
    Color colour;                 // body colour; black for wild cards and the back
    std::u16string big;           // the large sign ("7", "D", "C" ...); empty on the back
    std::u16string corner;        // the corner sign or word ("7", "Draw", "Color" ...)
    std::array<Color, 4> disc{};  // Wild and Back: the disc's quarters, clockwise from top-left
    bool operator==(const CardFace&) const = default;
};

// A grey arrow, 32 x 32 pixels, pointing up and to the left or to the right.
struct ArrowIcon {
    bool pointsLeft = true;
    bool operator==(const ArrowIcon&) const = default;
};

// The program icon, 32 x 32 pixels: small cards fanned out, the first one at the back.
struct ProgramIcon {
    std::vector<CardFace> fan;
    bool operator==(const ProgramIcon&) const = default;
};

using PictureDesign = std::variant<CardFace, ArrowIcon, ProgramIcon>;

class PictureStore {
public:
    Picture Add(PictureDesign picture);
    const PictureDesign& Get(Picture handle) const;  // handle must be valid
    bool Has(Picture handle) const;
    int Count() const { return static_cast<int>(designs_.size()); }

private:
    std::vector<PictureDesign> designs_;
};

}  // namespace vek::forms
