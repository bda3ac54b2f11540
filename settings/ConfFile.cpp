#include "settings/ConfFile.h"

#include <cstdint>

#include "core/Helpers.h"
#include "platform/Cp932.h"
#include "records/TrimSpace.h"
#include "settings/ConfSearch.h"

namespace vek {

namespace {

constexpr int SharedRecordAt = 1;

void OpenConf(Context& ctx, std::u16string_view label, OpenMode mode) {
    const auto path = ctx.ConfPath();
    FileRetry(ctx, label, [&] { ctx.file1.Open(path, mode); });
}

std::int64_t ConfLength(Context& ctx, std::u16string_view label) {
    std::int64_t length = 0;
    FileRetry(ctx, label, [&] { length = ctx.file1.Length(); });
    return length;
}

void CloseConf(Context& ctx, std::u16string_view label) {
    FileRetry(ctx, label, [&] { ctx.file1.Close(); });
}

}  // namespace

void SetDefaultConf(Context& ctx) {
    const TableState& t = ctx.table;
    ConfRecord& c = ctx.ConfData;
    c.ConfVer = t.VerMajor * 100 + t.VerMinor * 10 + t.VerRevision;
    c.CompName1 = FixText(u"ぷるみんご", conf::NameLen);
    c.CompName2 = FixText(u"そらの旅人", conf::NameLen);
    c.CompName3 = FixText(u"ぽんきち", conf::NameLen);
    c.OptDraw = {0, 0, -1, 0};
    c.HukiDraw = c.HukiRev = c.HukiSkip = c.HukiCol = 1;
    c.HukiColDraw = c.HukiReach = c.HukiWin = c.HukiErr = 1;
    c.Manual = -1;
    c.DispYama = 1;
    c.OptComp = {0, -1, 0};
    c.OptHuki = {0, -1, 0};
}

void ReadConf(Context& ctx) {
    constexpr std::u16string_view label = u"ReadConf";
    ctx.RetrySu = 0;
    OpenConf(ctx, label, OpenMode::Exclusive);
    if (ConfLength(ctx, label) < 1) {
        ctx.ConfData.UserKey = FixText(u"", conf::UserKeyLen);
        ctx.ConfData.MyName = FixText(u"", conf::NameLen);
        SetDefaultConf(ctx);
        PutConf(ctx, label, SharedRecordAt, ctx.ConfData);
    } else {
        GetConf(ctx, label, SharedRecordAt, ctx.ConfData);
    }
    CloseConf(ctx, label);
}

std::u16string SelectPlayerName(Context& ctx) {
    constexpr std::u16string_view label = u"SelectPlayerName";
    ctx.RetrySu = 0;
    const std::u16string keyText = UserKeyText(ctx.table);
    OpenConf(ctx, label, OpenMode::ReadLock);
    if (ctx.table.UserConf == 1) {
        const ConfSearchResult search = SearchUserRecord(ctx, label, ctx.ConfData, StoreKey(keyText));
        if (!search.found) {
            // A new user is offered the login name; UserKey keeps what the
            // last read left until RewriteConf stamps the key.
            ctx.ConfData.MyName =
                FixText(std::u16string_view(keyText).substr(0, conf::NameLen), conf::NameLen);
            SetDefaultConf(ctx);
        }
    }
    if (ctx.table.UserConf == 0) {
        if (ConfLength(ctx, label) < 1) {
            SetDefaultConf(ctx);
        } else {
            GetConf(ctx, label, SharedRecordAt, ctx.ConfData);
        }
    }
    CloseConf(ctx, label);
    return TrimSpace(ctx.ConfData.MyName.Text());
}

void RewriteConf(Context& ctx) {
    constexpr std::u16string_view label = u"RewriteConf";
    ctx.RetrySu = 0;
    OpenConf(ctx, label, OpenMode::Exclusive);
    const std::u16string keyText = UserKeyText(ctx.table);
    if (ctx.table.UserConf == 0) PutConf(ctx, label, SharedRecordAt, ctx.ConfData);
    if (ctx.table.UserConf == 1) {
        const ConfSearchResult search = SearchUserRecord(ctx, label, ctx.ConfWork, StoreKey(keyText));
        // Found or not, the record written carries this user's key: a live
        // record loaded before another copy appended this user would carry
        // someone else's. Always in its stored form, which the search matches
        // byte for byte: bytes left by another user's record may decode to
        // the same text and still differ.
        ctx.ConfData.UserKey.SetFresh(keyText);
        if (!search.found) {
            ctx.ConfData.MyName =
                FixText(std::u16string_view(ctx.table.InputName).substr(0, conf::NameLen), conf::NameLen);
            SetDefaultConf(ctx);
        }
        // k fits: a search that reached record 278 has already ended the program.
        const int k = search.k;
        FileRetry(ctx, label, [&] { ctx.file1.Put(ConfPosition(k), EncodeConf(ctx.ConfData)); });
    }
    CloseConf(ctx, label);
}

void SaveDrawOption(Context& ctx, const std::array<int, 4>& optDrawValues) {
    constexpr std::u16string_view label = u"DrawOk";
    ctx.RetrySu = 0;
    const std::u16string keyText = UserKeyText(ctx.table);
    OpenConf(ctx, label, OpenMode::Exclusive);
    if (ctx.table.UserConf == 0) {
        ctx.ConfData.OptDraw = optDrawValues;
        PutConf(ctx, label, SharedRecordAt, ctx.ConfData);
    }
    if (ctx.table.UserConf == 1) {
        const ConfRecord live = ctx.ConfData;
        const ConfSearchResult search = SearchUserRecord(ctx, label, ctx.ConfData, StoreKey(keyText));
        if (search.found) {
            ctx.ConfData.OptDraw = optDrawValues;
            const int k = search.k;
            FileRetry(ctx, label, [&] { ctx.file1.Put(ConfPosition(k), EncodeConf(ctx.ConfData)); });
        } else {
            // This user's record has gone from the file. The search has filled
            // the live record with someone else's bytes: keep this user's own
            // settings with the new cells, and write nothing.
            ctx.ConfData = live;
            ctx.ConfData.OptDraw = optDrawValues;
        }
    }
    CloseConf(ctx, label);
}

}  // namespace vek
