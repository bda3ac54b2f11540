#pragma once
// One user's settings: 118 bytes in "登録者.dat".
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/TextField.h"

namespace vek {

constexpr std::size_t ConfRecordSize = 118;

// Where each field sits in the record's 118 bytes.
namespace conf {
constexpr std::size_t ConfVerAt = 0;
constexpr std::size_t UserKeyAt = 2;
constexpr std::size_t MyNameAt = 22;
constexpr std::size_t CompName1At = 36;
constexpr std::size_t CompName2At = 50;
constexpr std::size_t CompName3At = 64;
constexpr std::size_t OptDrawAt = 78;
constexpr std::size_t HukiDrawAt = 86;  // the eight balloon switches, 2 bytes each
constexpr std::size_t ManualAt = 102;
constexpr std::size_t DispYamaAt = 104;
constexpr std::size_t OptCompAt = 106;
constexpr std::size_t OptHukiAt = 112;
constexpr std::size_t UserKeyLen = 20;  // characters in memory, bytes on disk
constexpr std::size_t NameLen = 14;
}  // namespace conf

struct ConfRecord {
    int ConfVer = 0;
    // Fixed texts: always N characters; never assigned, they hold NULs. Read
    // from the file, each keeps its bytes until a different text is set.
    TextField<conf::UserKeyLen> UserKey;
    TextField<conf::NameLen> MyName;
    TextField<conf::NameLen> CompName1;
    TextField<conf::NameLen> CompName2;
    TextField<conf::NameLen> CompName3;
    std::array<int, 4> OptDraw{};  // -1 chosen, 0 not; cell i = i + 1 cards per Draw
    int HukiDraw = 0, HukiRev = 0, HukiSkip = 0, HukiCol = 0;
    int HukiColDraw = 0, HukiReach = 0, HukiWin = 0, HukiErr = 0;
    int Manual = 0;
    int DispYama = 0;
    std::array<int, 3> OptComp{};
    std::array<int, 3> OptHuki{};

    bool operator==(const ConfRecord&) const = default;
};

// The record's bytes at their offsets: Integers 16-bit signed little-endian,
// texts in code page 932, blank-padded; a text read and not changed since goes
// back with the bytes it was read from.
std::array<std::uint8_t, ConfRecordSize> EncodeConf(const ConfRecord& record);
// Decodes into `record`, field by field, from `bytes` (118 bytes).
void DecodeConf(std::span<const std::uint8_t, ConfRecordSize> bytes, ConfRecord& record);

}  // namespace vek
