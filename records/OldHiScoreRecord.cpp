/*
 * Unpacks the 376-byte old score record, which holds ten best rows but only a single worst entry.
 * There is no encoder here, so the old layout is only read.
 */
#include "records/OldHiScoreRecord.h"

#include <algorithm>

#include "records/Int16Field.h"

namespace vek {

namespace {

// The blocks adjoin: ten names of 20 bytes run from 46 to 245, and the worst total at 374 takes
// the last two bytes.
constexpr std::size_t OldHeadTextAt = 0;
constexpr std::size_t OldHeadDataAt = 20;
constexpr std::size_t OldMaxNameAt = 46;
constexpr std::size_t OldMaxYmdAt = 246;
constexpr std::size_t OldMaxTenAt = 326;
constexpr std::size_t OldMinNameAt = 346;
constexpr std::size_t OldMinYmdAt = 366;
constexpr std::size_t OldMinTenAt = 374;

}  // namespace

OldHiScoreRecord DecodeOldHiScore(std::span<const std::uint8_t, OldHiScoreRecordSize> bytes) {
    OldHiScoreRecord r;
    r.OldHeadText = GetTextField<20>(bytes, OldHeadTextAt);
    std::copy_n(bytes.begin() + OldHeadDataAt, r.OldHeadData.size(), r.OldHeadData.begin());
    // Row 9, for example, has its name at 226, date at 318 and total at 344.
    for (std::size_t k = 0; k < 10; ++k) {
        r.OldMaxName[k] = GetTextField<OldNameLen>(bytes, OldMaxNameAt + OldNameLen * k);
        r.OldMaxYmd[k] = GetTextField<OldYmdLen>(bytes, OldMaxYmdAt + OldYmdLen * k);
        r.OldMaxTen[k] = GetInt16(bytes, OldMaxTenAt + 2 * k);
    }
    r.OldMinName = GetTextField<OldNameLen>(bytes, OldMinNameAt);
    r.OldMinYmd = GetTextField<OldYmdLen>(bytes, OldMinYmdAt);
    r.OldMinTen = GetInt16(bytes, OldMinTenAt);
    return r;
}

}  // namespace vek
