#include "core/CardPictures.h"

#include <array>
#include <string>

#include "core/Cards.h"

namespace vek {

namespace {

using forms::CardFace;
using forms::Color;

// Pure colours of the 16-colour palette, matching the colour labels.
constexpr std::array<Color, ColourCount> Bodies{{{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {255, 255, 0}}};

CardFace ColouredFace(int colour, int kind) {
    static const std::array<std::u16string, 3> bigSigns{u"D", u"R", u"S"};
    static const std::array<std::u16string, 3> cornerWords{u"Draw", u"Reverse", u"Skip"};
    CardFace face;
    face.kind = CardFace::Kind::Coloured;
    face.colour = CardColour(colour);
    if (kind < KindDraw) {
        face.big = std::u16string(1, static_cast<char16_t>(u'0' + kind));
        face.corner = face.big;
    } else {
        face.big = bigSigns[kind - KindDraw];
        face.corner = cornerWords[kind - KindDraw];
    }
    return face;
}

CardFace BlackFace(CardFace::Kind kind, std::u16string big, std::u16string corner) {
    CardFace face;
    face.kind = kind;
    face.colour = forms::colors::Black;
    face.big = std::move(big);
    face.corner = std::move(corner);
    // The disc of the wild cards and the back carries the four colours of the
    // colour labels, so a player links them at a glance.
    face.disc = Bodies;
    return face;
}

}  // namespace

Color CardColour(int colour) { return Bodies[colour]; }

std::vector<forms::PictureDesign> CardPictureDesigns() {
    std::vector<forms::PictureDesign> pictures;
    pictures.reserve(PictureCount);
    for (int colour = 0; colour < ColourCount; ++colour) {
        for (int kind = 0; kind < KindsPerColour; ++kind) pictures.emplace_back(ColouredFace(colour, kind));
    }
    pictures.emplace_back(BlackFace(CardFace::Kind::Wild, u"C", u"Color"));
    pictures.emplace_back(BlackFace(CardFace::Kind::Wild, u"D", u"Draw"));
    pictures.emplace_back(BlackFace(CardFace::Kind::Back, u"", u""));
    return pictures;
}

forms::PictureDesign ProgramIconDesign() {
    // A little hand: the back, a blue 3 and a red 7 on top.
    forms::ProgramIcon icon;
    icon.fan = {BlackFace(CardFace::Kind::Back, u"", u""), ColouredFace(0, 3), ColouredFace(2, 7)};
    return icon;
}

forms::PictureDesign ArrowDesign(bool pointsLeft) { return forms::ArrowIcon{pointsLeft}; }

}  // namespace vek
