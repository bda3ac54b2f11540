#include "core/Cards.h"

#include "core/GameRecord.h"
#include "core/TableState.h"

namespace vek {

void SetCardInfo(TableState& t, int c) {
    if (c >= 0 && c < FirstColor) {
        t.CardCol = c / CardsPerColour;
        const int p = c % CardsPerColour;
        t.CardNum = p == 0 ? 0 : (p + 1) / 2;
        t.CardImgNo = t.CardCol * KindsPerColour + t.CardNum;
        return;
    }
    t.CardCol = WildColour;
    const bool color = c >= FirstColor && c < FirstColorDraw;
    t.CardNum = color ? KindColor : KindColorDraw;
    t.CardImgNo = color ? PictureColor : PictureColorDraw;
}

std::u16string& GameRecord::Name(int p) {
    switch (p) {
        case 1: return Name1;
        case 2: return Name2;
        case 3: return Name3;
        default: return Name4;
    }
}

int& GameRecord::Win(int p) {
    switch (p) {
        case 1: return Win1;
        case 2: return Win2;
        case 3: return Win3;
        default: return Win4;
    }
}

std::array<int, 5>& GameRecord::Point(int p) {
    switch (p) {
        case 1: return Point1;
        case 2: return Point2;
        case 3: return Point3;
        default: return Point4;
    }
}

HandList& TableState::PlayerCard(int p) {
    switch (p) {
        case 1: return PlayerCard1;
        case 2: return PlayerCard2;
        case 3: return PlayerCard3;
        default: return PlayerCard4;
    }
}

int& TableState::PlayerLast(int p) {
    switch (p) {
        case 1: return PlayerLast1;
        case 2: return PlayerLast2;
        case 3: return PlayerLast3;
        default: return PlayerLast4;
    }
}

}  // namespace vek
