/*
 * Packs a ConfRecord into a byte array of fixed size and unpacks it again, with each field at an
 * offset from the conf namespace. The two functions mirror each other line by line, so a field
 * added, moved or resized in one must change in the other, or records no longer survive the round
 * trip.
 */
#include "records/ConfRecord.h"

#include "records/Int16Field.h"

namespace vek {

std::array<std::uint8_t, ConfRecordSize> EncodeConf(const ConfRecord& r) {
    // Starts zeroed, so bytes that no field covers are written as 0.
    std::array<std::uint8_t, ConfRecordSize> bytes{};
    const std::span<std::uint8_t> out(bytes);
    PutInt16(out, conf::ConfVerAt, r.ConfVer);
    PutTextField(out, conf::UserKeyAt, r.UserKey);
    PutTextField(out, conf::MyNameAt, r.MyName);
    PutTextField(out, conf::CompName1At, r.CompName1);
    PutTextField(out, conf::CompName2At, r.CompName2);
    PutTextField(out, conf::CompName3At, r.CompName3);
    // Each number takes two bytes, so element 3 lies at OptDrawAt + 6.
    for (std::size_t i = 0; i < r.OptDraw.size(); ++i) PutInt16(out, conf::OptDrawAt + 2 * i, r.OptDraw[i]);
    PutInt16(out, conf::HukiDrawAt, r.HukiDraw);
    // These eight numbers share one base offset; the last starts at + 14, so the block fills bytes
    // 0 to 15 from HukiDrawAt.
    PutInt16(out, conf::HukiDrawAt + 2, r.HukiRev);
    PutInt16(out, conf::HukiDrawAt + 4, r.HukiSkip);
    PutInt16(out, conf::HukiDrawAt + 6, r.HukiCol);
    PutInt16(out, conf::HukiDrawAt + 8, r.HukiColDraw);
    PutInt16(out, conf::HukiDrawAt + 10, r.HukiReach);
    PutInt16(out, conf::HukiDrawAt + 12, r.HukiWin);
    PutInt16(out, conf::HukiDrawAt + 14, r.HukiErr);
    PutInt16(out, conf::ManualAt, r.Manual);
    PutInt16(out, conf::DispYamaAt, r.DispYama);
    for (std::size_t i = 0; i < r.OptComp.size(); ++i) PutInt16(out, conf::OptCompAt + 2 * i, r.OptComp[i]);
    for (std::size_t i = 0; i < r.OptHuki.size(); ++i) PutInt16(out, conf::OptHukiAt + 2 * i, r.OptHuki[i]);
    return bytes;
}

// The span's length is part of its type, so no size check is needed here. The fields of r are
// overwritten in place.
void DecodeConf(std::span<const std::uint8_t, ConfRecordSize> bytes, ConfRecord& r) {
    const std::span<const std::uint8_t> in(bytes);
    r.ConfVer = GetInt16(in, conf::ConfVerAt);
    // The length is a template argument because the offset tells only where the text starts.
    r.UserKey = GetTextField<conf::UserKeyLen>(in, conf::UserKeyAt);
    r.MyName = GetTextField<conf::NameLen>(in, conf::MyNameAt);
    r.CompName1 = GetTextField<conf::NameLen>(in, conf::CompName1At);
    r.CompName2 = GetTextField<conf::NameLen>(in, conf::CompName2At);
    r.CompName3 = GetTextField<conf::NameLen>(in, conf::CompName3At);
    for (std::size_t i = 0; i < r.OptDraw.size(); ++i) r.OptDraw[i] = GetInt16(in, conf::OptDrawAt + 2 * i);
    r.HukiDraw = GetInt16(in, conf::HukiDrawAt);
    r.HukiRev = GetInt16(in, conf::HukiDrawAt + 2);
    r.HukiSkip = GetInt16(in, conf::HukiDrawAt + 4);
    r.HukiCol = GetInt16(in, conf::HukiDrawAt + 6);
    r.HukiColDraw = GetInt16(in, conf::HukiDrawAt + 8);
    r.HukiReach = GetInt16(in, conf::HukiDrawAt + 10);
    r.HukiWin = GetInt16(in, conf::HukiDrawAt + 12);
    r.HukiErr = GetInt16(in, conf::HukiDrawAt + 14);
    r.Manual = GetInt16(in, conf::ManualAt);
    r.DispYama = GetInt16(in, conf::DispYamaAt);
    for (std::size_t i = 0; i < r.OptComp.size(); ++i) r.OptComp[i] = GetInt16(in, conf::OptCompAt + 2 * i);
    for (std::size_t i = 0; i < r.OptHuki.size(); ++i) r.OptHuki[i] = GetInt16(in, conf::OptHukiAt + 2 * i);
}

}  // namespace vek
