/*
 * Maps a player number to that player's separate fields, returning references so that callers read
 * or change the record in place.
 */
#include "core/GameRecord.h"

namespace vek {

std::u16string& GameRecord::Name(int p) {
    switch (p) {
        case 1: return Name1;
        case 2: return Name2;
        case 3: return Name3;
        // Any number but 1 to 3, even 0, selects player 4.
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

}  // namespace vek
