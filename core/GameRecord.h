#pragma once
// The complete state of the game in progress.
#include <array>
#include <string>

#include "core/Constants.h"

namespace vek {

constexpr std::size_t NameLength = 14;

struct GameRecord {
    int Phase = 0;
    int GamePlayer = 0;
    // Fixed texts of 14 characters; never assigned = 14 NULs.
    std::u16string Name1 = std::u16string(NameLength, u'\0');
    std::u16string Name2 = std::u16string(NameLength, u'\0');
    std::u16string Name3 = std::u16string(NameLength, u'\0');
    std::u16string Name4 = std::u16string(NameLength, u'\0');
    int Win1 = 0, Win2 = 0, Win3 = 0, Win4 = 0;
    int DrawSet = 0;
    int DrawRen = 0;
    int GameNo = 0;
    std::array<int, CardCount> CardOwner{};
    std::array<int, CardCount> Yama{};
    int LeaveOn = 0;
    int LeavePlayer = 0;
    int LeaveCol = 0;
    int Direction = 0;
    int YamaEnd = 0;
    std::array<int, 5> Point1{}, Point2{}, Point3{}, Point4{};

    bool operator==(const GameRecord&) const = default;

    // Player p (1..4) by number.
    std::u16string& Name(int p);
    int& Win(int p);
    std::array<int, 5>& Point(int p);
};

}  // namespace vek
