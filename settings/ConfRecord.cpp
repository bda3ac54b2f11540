/*
 * Converts a settings record to and from its 118-byte file form, with fixed-width text fields and
 * 16-bit integers. EncodeConf and DecodeConf use the same offsets, so a field added or moved in
 * one needs the same change in the other. GetConf and SearchUserRecord encode a record first, read
 * the file over those bytes and then decode, so the encoder also supplies whatever a short read
 * leaves standing.
 */
#include "settings/ConfRecord.h"

#include "platform/Cp932.h"
#include "platform/Int16Field.h"

namespace vek {

namespace {

// The subspan confines the text to its own field. It does no bounds check, so at + size must lie
// within the record.
void PutText(std::span<std::uint8_t> out, std::size_t at, std::size_t size, const std::u16string& text) {
    EncodeFieldInto(text, out.subspan(at, size));
}

std::u16string GetText(std::span<const std::uint8_t> in, std::size_t at, std::size_t size) {
    return DecodeField(in.subspan(at, size), size);
}

}  // namespace

std::array<std::uint8_t, ConfRecordSize> EncodeConf(const ConfRecord& r) {
    // The fields add up to the whole record: 2 for the version, 20 for the key, 4 * 14 for names,
    // 8 for OptDraw, 16 for the Huki switches, 4 for Manual and DispYama, and 12 for the last two
    // groups, 118 in all.
    std::array<std::uint8_t, ConfRecordSize> bytes{};
    const std::span<std::uint8_t> out(bytes);
    PutInt16(out, conf::ConfVerAt, r.ConfVer);
    PutText(out, conf::UserKeyAt, conf::UserKeyLen, r.UserKey);
    PutText(out, conf::MyNameAt, conf::NameLen, r.MyName);
    PutText(out, conf::CompName1At, conf::NameLen, r.CompName1);
    PutText(out, conf::CompName2At, conf::NameLen, r.CompName2);
    PutText(out, conf::CompName3At, conf::NameLen, r.CompName3);
    for (std::size_t i = 0; i < r.OptDraw.size(); ++i) PutInt16(out, conf::OptDrawAt + 2 * i, r.OptDraw[i]);
    // The eight switches form one run of two-byte cells from HukiDrawAt, ending with HukiErr at +
    // 14. Reordering them would change the meaning of files already saved.
    PutInt16(out, conf::HukiDrawAt, r.HukiDraw);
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

// The span's fixed extent makes the length part of the type, so no size check is needed here.
// Every field of the caller's record is overwritten.
void DecodeConf(std::span<const std::uint8_t, ConfRecordSize> bytes, ConfRecord& r) {
    const std::span<const std::uint8_t> in(bytes);
    r.ConfVer = GetInt16(in, conf::ConfVerAt);
    r.UserKey = GetText(in, conf::UserKeyAt, conf::UserKeyLen);
    r.MyName = GetText(in, conf::MyNameAt, conf::NameLen);
    r.CompName1 = GetText(in, conf::CompName1At, conf::NameLen);
    r.CompName2 = GetText(in, conf::CompName2At, conf::NameLen);
    r.CompName3 = GetText(in, conf::CompName3At, conf::NameLen);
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
