#include "settings/ConfSearch.h"

#include <algorithm>
#include <cerrno>
#include <limits>

#include "core/Helpers.h"
#include "platform/Cp932.h"

namespace vek {

std::u16string UserKeyText(const TableState& table) {
    return std::u16string(std::u16string_view(table.UserName).substr(0, conf::UserKeyLen));
}

StoredKey StoreKey(std::u16string_view keyText) {
    StoredKey bytes{};
    EncodeFieldInto(FixText(keyText, conf::UserKeyLen), bytes);
    return bytes;
}

int ConfPosition(int k) {
    const long position = static_cast<long>(k) * static_cast<long>(ConfRecordSize);
    if (position > std::numeric_limits<std::int16_t>::max() ||
        position < std::numeric_limits<std::int16_t>::min())
        throw FileError(EOVERFLOW, "record position " + std::to_string(position) + " does not fit 16 bits");
    return static_cast<int>(position);
}

namespace {

// One read of a record's bytes; `raw` holds the record's bytes before and after.
void GetRaw(Context& ctx, std::u16string_view label, int k, std::array<std::uint8_t, ConfRecordSize>& raw) {
    FileRetry(ctx, label, [&] { ctx.file1.Get(ConfPosition(k), raw); });
}

}  // namespace

void GetConf(Context& ctx, std::u16string_view label, int position, ConfRecord& record) {
    auto raw = EncodeConf(record);
    FileRetry(ctx, label, [&] { ctx.file1.Get(position, raw); });
    DecodeConf(raw, record);
}

void PutConf(Context& ctx, std::u16string_view label, int position, const ConfRecord& record) {
    const auto raw = EncodeConf(record);
    FileRetry(ctx, label, [&] { ctx.file1.Put(position, raw); });
}

ConfSearchResult SearchUserRecord(Context& ctx, std::u16string_view label, ConfRecord& buffer,
                                  const StoredKey& key) {
    // The buffer's bytes live on from read to read, so a short read keeps
    // whatever the previous read left beyond what the file supplied.
    auto raw = EncodeConf(buffer);
    ConfSearchResult result;
    while (!ctx.file1.Eof()) {
        result.k += 1;
        GetRaw(ctx, label, result.k, raw);
        DecodeConf(raw, buffer);
        if (std::equal(key.begin(), key.end(), raw.begin() + conf::UserKeyAt)) {
            result.found = true;
            return result;
        }
    }
    return result;
}

}  // namespace vek
