#pragma once
// Pictures are drawn in memory at start-up from descriptions. The game says
// what a picture shows; a backend paints it. Images hold handles into here.
#include <string>
#include <variant>
#include <vector>

#include "platform/forms/Types.h"

namespace vek::forms {

// A playing card, 72 x 100 pixels.
struct CardFace {
    enum class Kind { Coloured, Wild, Back };
    Kind kind = Kind::Coloured;
    Color colour;             // card colour (Coloured); wild and back cards are black
    std::u16string big;       // the large sign in the middle ("7", "D", "C" ...); empty on the back
    std::u16string corner;    // the small sign in the corners ("7", "Draw", "Color" ...)
};

// A grey arrow, 32 x 32 pixels, pointing up and to the left or to the right.
struct ArrowIcon {
    bool pointsLeft = true;
};

// The program icon, 32 x 32 pixels.
struct ProgramIcon {};

using PictureSpec = std::variant<CardFace, ArrowIcon, ProgramIcon>;

class PictureStore {
public:
    Picture Add(PictureSpec spec);
    const PictureSpec& Get(Picture handle) const;  // handle must be valid
    bool Has(Picture handle) const;
    int Count() const { return static_cast<int>(specs_.size()); }

private:
    std::vector<PictureSpec> specs_;
};

}  // namespace vek::forms
