#pragma once
// One user's settings: 118 bytes in "登録者.dat".
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace vek {

constexpr std::size_t ConfRecordSize = 118;

struct ConfRecord {
    int ConfVer = 0;
    std::u16string UserKey = std::u16string(20, u'\0');  // fixed texts: N characters
    std::u16string MyName = std::u16string(14, u'\0');
    std::u16string CompName1 = std::u16string(14, u'\0');
    std::u16string CompName2 = std::u16string(14, u'\0');
    std::u16string CompName3 = std::u16string(14, u'\0');
    std::array<int, 4> OptDraw{};
    int HukiDraw = 0, HukiRev = 0, HukiSkip = 0, HukiCol = 0;
    int HukiColDraw = 0, HukiReach = 0, HukiWin = 0, HukiErr = 0;
    int Manual = 0;
    int DispYama = 0;
    std::array<int, 3> OptComp{};
    std::array<int, 3> OptHuki{};

    bool operator==(const ConfRecord&) const = default;
};

// The record's bytes at their offsets.
std::array<std::uint8_t, ConfRecordSize> EncodeConf(const ConfRecord& record);
// Decodes into `record`, field by field, from `bytes` (118 bytes).
void DecodeConf(std::span<const std::uint8_t, ConfRecordSize> bytes, ConfRecord& record);

}  // namespace vek
