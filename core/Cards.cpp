#include "core/Cards.h"

#include "core/GameRecord.h"

namespace vek {

void SetCardInfo(TableState& t, int c) {
    if (c >= 0 && c <= 99) {
        t.CardCol = c / 25;
        const int p = c % 25;
        t.CardNum = p == 0 ? 0 : (p + 1) / 2;
        t.CardImgNo = t.CardCol * 13 + t.CardNum;
        return;
    }
    t.CardCol = 4;
    const bool color = c >= 100 && c <= 103;
    t.CardNum = color ? 52 : 53;
    t.CardImgNo = color ? 52 : 53;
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
