#pragma once
// The per-user records of "登録者.dat": the user's key, where record k lies,
// and the search for this user's record.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/Context.h"
#include "records/ConfRecord.h"

namespace vek {

// The most per-user records the file can hold: k * 118 must fit 16 bits.
constexpr int MaxUserRecords = 277;

using StoredKey = std::array<std::uint8_t, conf::UserKeyLen>;

// The first 20 characters of UserName: the name, its NUL and blanks, untrimmed.
std::u16string UserKeyText(const TableState& table);
// The key as a 20-byte field holds it; records are matched on these bytes.
StoredKey StoreKey(std::u16string_view keyText);

// Byte position k * 118, computed in 16-bit signed arithmetic as the file
// format requires. Beyond record 277 it throws FileError(EOVERFLOW): the
// position does not fit its type, and trying again cannot change that.
int ConfPosition(int k);

// Reads the 118 bytes at `position` into `record`. A read that the file cannot
// fill leaves the rest of the record as it was: the bytes are read over the
// record's own encoding, then the whole record is decoded.
void GetConf(Context& ctx, std::u16string_view label, int position, ConfRecord& record);
// Writes the record's 118 bytes at `position`.
void PutConf(Context& ctx, std::u16string_view label, int position, const ConfRecord& record);

struct ConfSearchResult {
    bool found = false;
    int k = 0;  // the record found, or the last one read
};

// With file 1 open and its end-of-file condition clear: reads record 1, 2 ...
// into `buffer` until one holds `key` or a read comes up short. Every read runs
// under the retry rule with `label`. A search that fails finishes on its short
// read, so k * 118 is where this user's record goes.
ConfSearchResult SearchUserRecord(Context& ctx, std::u16string_view label, ConfRecord& buffer,
                                  const StoredKey& key);

}  // namespace vek
