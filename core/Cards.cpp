/*
 * Decodes a card number by arithmetic into table state fields, which the next call overwrites.
 */
#include "core/Cards.h"

#include "core/TableState.h"

namespace vek {

void SetCardInfo(TableState& t, int c) {
    if (c >= 0 && c < FirstColor) {
        t.CardCol = c / CardsPerColour;
        const int p = c % CardsPerColour;
        // Two positions share each kind above 0: card 45 is colour 1, position 20, kind 21 / 2 =
        // 10, picture 23.
        t.CardNum = p == 0 ? 0 : (p + 1) / 2;
        t.CardImgNo = t.CardCol * KindsPerColour + t.CardNum;
        return;
    }
    t.CardCol = WildColour;
    const bool color = c >= FirstColor && c < FirstColorDraw;
    t.CardNum = color ? KindColor : KindColorDraw;
    t.CardImgNo = color ? PictureColor : PictureColorDraw;
}

}  // namespace vek
