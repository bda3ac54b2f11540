/*
 * Unpacks the 376 bytes of the old score file into an OldHiScoreRecord, field by field at fixed
 * offsets, with no check of what the values mean.
 */
#include "converter/OldHiScoreRecord.h"

#include <algorithm>

#include "platform/Cp932.h"
#include "platform/Int16Field.h"

namespace vek {

namespace {

// Each offset is the one before plus the size of that field: ten names of 20 bytes from 46 end at
// 246, ten dates of 8 end at 326, ten totals of 2 end at 346. The last total, at 374, ends at 376,
// the record size.
constexpr std::size_t OldHeadTextAt = 0;
constexpr std::size_t OldHeadDataAt = 20;
constexpr std::size_t OldMaxNameAt = 46;
constexpr std::size_t OldMaxYmdAt = 246;
constexpr std::size_t OldMaxTenAt = 326;
constexpr std::size_t OldMinNameAt = 346;
constexpr std::size_t OldMinYmdAt = 366;
constexpr std::size_t OldMinTenAt = 374;

}  // namespace

OldHiScoreRecord::OldHiScoreRecord() {
    // Gives unread texts their full fixed length, as the single fields already have.
    OldMaxName.fill(std::u16string(OldNameLen, u'\0'));
    OldMaxYmd.fill(std::u16string(OldYmdLen, u'\0'));
}

OldHiScoreRecord DecodeOldHiScore(std::span<const std::uint8_t, OldHiScoreRecordSize> bytes) {
    OldHiScoreRecord r;
    r.OldHeadText = DecodeField(bytes.subspan(OldHeadTextAt, 20), 20);
    std::copy_n(bytes.begin() + OldHeadDataAt, r.OldHeadData.size(), r.OldHeadData.begin());
    for (std::size_t k = 0; k < 10; ++k) {
        r.OldMaxName[k] = DecodeField(bytes.subspan(OldMaxNameAt + OldNameLen * k, OldNameLen), OldNameLen);
        r.OldMaxYmd[k] = DecodeField(bytes.subspan(OldMaxYmdAt + OldYmdLen * k, OldYmdLen), OldYmdLen);
        r.OldMaxTen[k] = GetInt16(bytes, OldMaxTenAt + 2 * k);
    }
    r.OldMinName = DecodeField(bytes.subspan(OldMinNameAt, OldNameLen), OldNameLen);
    r.OldMinYmd = DecodeField(bytes.subspan(OldMinYmdAt, OldYmdLen), OldYmdLen);
    r.OldMinTen = GetInt16(bytes, OldMinTenAt);
    return r;
}

}  // namespace vek
