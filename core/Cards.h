#pragma once
// The card vocabulary: what a card number stands for, the colours, kinds and
// picture numbers SetCardInfo decodes it into, and the decoding itself.
namespace vek {

struct TableState;

// Card numbers 0..107. Cards 0..99 are four colour blocks of 25: position 0 is
// the 0, positions 2k-1 and 2k the number k (1..9), 19-20 Draw, 21-22 Reverse
// and 23-24 Skip. Then come the four Color and the four ColorDraw cards.
constexpr int CardCount = 108;
constexpr int CardsPerColour = 25;
constexpr int FirstColor = 100;      // Color: 100..103
constexpr int FirstColorDraw = 104;  // ColorDraw: 104..107
constexpr int NoCard = -1;

constexpr bool IsCard(int c) { return c >= 0 && c < CardCount; }

// Colours (CardCol): 0 blue, 1 green, 2 red, 3 yellow; the wild cards have none.
constexpr int ColourCount = 4;
constexpr int WildColour = 4;

// Kinds (CardNum): 0..9 the numbers, then the action cards and the wild cards.
constexpr int KindDraw = 10;
constexpr int KindReverse = 11;
constexpr int KindSkip = 12;
constexpr int KindColor = 52;
constexpr int KindColorDraw = 53;
constexpr int KindsPerColour = 13;  // 0..9, Draw, Reverse, Skip

constexpr bool IsWild(int kind) { return kind == KindColor || kind == KindColorDraw; }

// Picture numbers (CardImgNo): colour x 13 + kind for the coloured cards, then
// the two wild cards and the back.
constexpr int PictureColor = 52;
constexpr int PictureColorDraw = 53;
constexpr int BackPicture = 54;
constexpr int PictureCount = 55;

// Decodes card c into CardCol, CardNum and CardImgNo of the table state.
// Any number outside 0..107 decodes as a ColorDraw card.
void SetCardInfo(TableState& t, int c);

}  // namespace vek
