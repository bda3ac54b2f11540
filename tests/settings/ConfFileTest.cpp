/*
 * Checks how the settings file is created, searched and rewritten, comparing whole file images
 * byte by byte. The shared record fills offsets 0 to 117, and user records of 118 bytes follow
 * from offset 117, so the first user's first byte is also the shared record's last. A run calls
 * ReadConf, then SelectPlayerName, which loads the record in use and offers a name, and then
 * RewriteConf or SaveDrawOption. These pass their state through the context: the live ConfData,
 * the typed name, the file handle and the retry counter. A SettingsWorld built with a login name
 * and 1 runs per user, one built with nullopt and 0 runs shared.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>

#include "settings/ConfFile.h"
#include "tests/settings/SettingsWorld.h"

namespace vek::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using fixture::Blanks;
using fixture::FirstStart;
using fixture::Layout;
using fixture::UserRecord;

Bytes Taro() { return UserRecord(fixture::TaroKey(), fixture::TaroName()); }
Bytes Hanako() { return UserRecord(fixture::HanakoKey(), fixture::HanakoName()); }

// What the name dialog's OK does before it saves.
void TypeNameAndSave(SettingsWorld& w, const std::u16string& name) {
    // InputName is a 20-character field and MyName a 14-character one, so the name is cut to 14
    // before it is padded for MyName.
    w.ctx.table.InputName = Pad(name, 20);
    w.ctx.ConfData.MyName = Pad(name.substr(0, 14), 14);
    RewriteConf(w.ctx);
}

// --- start-up ---------------------------------------------------------------

TEST(ReadConf, FirstStartCreatesTheSharedRecordWithTheDefaults) {
    SettingsWorld w(u"taro", 1);
    ASSERT_FALSE(w.FileExists());
    ReadConf(w.ctx);
    EXPECT_EQ(w.File(), FirstStart());
    EXPECT_EQ(w.ctx.ConfData.MyName, std::u16string(14, u' '));
    EXPECT_EQ(w.ctx.ConfData.CompName2, Pad(u"そらの旅人", 14));
    EXPECT_EQ(w.ctx.ConfData.OptDraw, (std::array<int, 4>{0, 0, -1, 0}));
    EXPECT_EQ(w.ctx.ConfData.Manual, -1);
    EXPECT_FALSE(w.ctx.file1.IsOpen());
}

// The login name plays no part in ReadConf: it reads the shared record even in per-user mode, and
// the search for the user is left to SelectPlayerName.
TEST(ReadConf, ReadsTheRecordAtPositionOneAndWritesNothing) {
    // Record 1 with its own name and manual play off, then taro's record,
    // whose ConfVer low byte is also record 1's last byte.
    const Bytes first = With(With(FirstStart(), 22, "82 BD 82 EB 82 A4"), 102, "00 00");
    const Bytes file = Layout({first, Taro()});
    SettingsWorld w(u"someone", 1);
    w.SetFile(file);
    ReadConf(w.ctx);
    EXPECT_EQ(w.ctx.ConfData.MyName, Pad(u"たろう", 14));
    EXPECT_EQ(w.ctx.ConfData.Manual, 0);
    // The last value takes its low byte, 00, from offset 116 and its high byte, C8, from taro's
    // version 200 at offset 117. As a signed 16-bit number 0xC800 is 51200 - 65536 = -14336.
    EXPECT_EQ(w.ctx.ConfData.OptHuki, (std::array<int, 3>{0, -1, -14336}));  // 00 C8
    EXPECT_EQ(w.File(), file);
}

TEST(ReadConf, TheDefaultsCarryTheProgramVersionAsOneNumber) {
    SettingsWorld w(u"taro", 1);
    w.ctx.table.VerMajor = 1;
    w.ctx.table.VerMinor = 2;
    w.ctx.table.VerRevision = 3;
    ReadConf(w.ctx);
    // The three parts become decimal digits: 1 * 100 + 2 * 10 + 3 = 123, stored low byte first as
    // 7B 00.
    EXPECT_EQ(w.ctx.ConfData.ConfVer, 123);
    const Bytes file = w.File();
    ASSERT_GE(file.size(), 2u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 2), Hex("7B 00"));
}

TEST(ReadConf, AOneByteFileIsReadNotReplacedByTheDefaults) {
    SettingsWorld w(u"taro", 1);
    w.SetFile(Hex("41"));
    ReadConf(w.ctx);
    EXPECT_EQ(w.File(), Hex("41"));
    // The single byte reaches only the low half of ConfVer, so the high half is masked out. One
    // byte is enough to count as an existing file, and the defaults are not put in its place.
    EXPECT_EQ(w.ctx.ConfData.ConfVer & 0xFF, 0x41);
    EXPECT_NE(w.ctx.ConfData.CompName1, Pad(u"ぷるみんご", 14));
}

// --- per-user mode ------------------------------------------------------------

TEST(PerUserFile, NewUserIsOfferedTheLoginNameAndAppendedAtPosition118) {
    SettingsWorld w(u"taro", 1);
    w.SetFile(FirstStart());
    ReadConf(w.ctx);
    EXPECT_EQ(SelectPlayerName(w.ctx), u"taro");
    TypeNameAndSave(w, u"taro");

    const Bytes file = w.File();
    // Taro's record starts at offset 117, one byte before the end of the 118-byte shared record,
    // which makes 117 + 118 = 235 bytes and not 236.
    ASSERT_EQ(file.size(), 235u);
    // Record 1 up to offset 116 is untouched; offset 117 is taro's ConfVer low byte.
    const Bytes first = FirstStart();
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 117), Bytes(first.begin(), first.begin() + 117));
    EXPECT_EQ(
        Bytes(file.begin() + 117, file.end()),
        Hex("C8 00 74 61 72 6F 00 " + Blanks(15) + "74 61 72 6F " + Blanks(10) + fixture::DefaultTail()));
}

// A search that finds nobody leaves ConfData holding whatever its reads supplied, and the user's
// own key enters the live record only on saving. Code that runs between the two must not take
// UserKey for the current user's.
TEST(PerUserFile, NewUsersKeyIsWhatTheLastReadLeftUntilTheFirstSave) {
    // Record 1's blank key, under the one byte the short read supplied.
    SettingsWorld first(u"taro", 1);
    // The file ends at offset 117, so the read at the first user's place gets one byte of ConfVer
    // and never reaches the key.
    first.SetFile(FirstStart());
    ReadConf(first.ctx);
    SelectPlayerName(first.ctx);
    EXPECT_EQ(first.ctx.ConfData.UserKey, std::u16string(20, u' '));
    EXPECT_EQ(first.ctx.ConfData.MyName, Pad(std::u16string(u"taro\0", 5), 14));

    // taro's key: the last whole read; the short read after it supplied nothing.
    SettingsWorld second(u"hanako", 1);
    // With taro's record the file is 235 bytes long. The next user's place is offset 235, exactly
    // at the end, so that read changes nothing.
    second.SetFile(Layout({FirstStart(), Taro()}));
    ReadConf(second.ctx);
    SelectPlayerName(second.ctx);
    EXPECT_EQ(second.ctx.ConfData.UserKey, Pad(std::u16string(u"taro\0", 5), 20));
}

TEST(PerUserFile, RecordAppendedByAnotherCopyMeanwhileKeepsThisUsersKey) {
    SettingsWorld w(u"hanako", 1);
    w.SetFile(Layout({FirstStart(), Taro()}));
    ReadConf(w.ctx);
    SelectPlayerName(w.ctx);  // not found: the live key is still taro's
    // Another copy of hanako saves first.
    w.SetFile(Layout({FirstStart(), Taro(), With(Hanako(), 102, "00 00")}));
    TypeNameAndSave(w, u"hanako");
    // The save searches again and finds the record that has appeared, so it writes there and
    // appends no second one. The result carries hanako's key although the live key was taro's, and
    // the other copy's manual-play change is overwritten.
    EXPECT_EQ(w.File(), Layout({FirstStart(), Taro(), Hanako()}));
}

TEST(PerUserFile, SecondUserGoesToPosition236) {
    SettingsWorld w(u"hanako", 1);
    w.SetFile(Layout({FirstStart(), Taro()}));
    ReadConf(w.ctx);
    EXPECT_EQ(SelectPlayerName(w.ctx), u"hanako");
    TypeNameAndSave(w, u"hanako");
    const Bytes file = w.File();
    // Two user records after the 117 bytes that belong to the shared record alone: 117 + 2 * 118 =
    // 353.
    ASSERT_EQ(file.size(), 353u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 235), Layout({FirstStart(), Taro()}));
    EXPECT_EQ(Bytes(file.begin() + 235, file.end()), Hanako());
}

TEST(PerUserFile, FirstSaveStoresTheDefaultsWhateverTheLiveRecordHeld) {
    SettingsWorld w(u"taro", 1);
    w.SetFile(FirstStart());
    ReadConf(w.ctx);
    SelectPlayerName(w.ctx);
    // These three changes must not reach the file: a user's first save starts from the defaults
    // and takes over only the typed name and the key. The live record is reset in the same way,
    // which the checks on ConfData below confirm.
    w.ctx.ConfData.Manual = 0;
    w.ctx.ConfData.HukiErr = 0;
    w.ctx.ConfData.CompName1 = Pad(u"x", 14);
    TypeNameAndSave(w, u"taro");
    EXPECT_EQ(w.File(), Layout({FirstStart(), Taro()}));
    EXPECT_EQ(w.ctx.ConfData.Manual, -1);
    EXPECT_EQ(w.ctx.ConfData.CompName1, Pad(u"ぷるみんご", 14));
    EXPECT_EQ(w.ctx.ConfData.UserKey, Pad(std::u16string(u"taro\0", 5), 20));
}

// One returning user: the login name, the name kept in the record, and the zero-based offset where
// that record starts.
struct ReturningCase {
    const char16_t* login;
    const char16_t* storedName;
    std::size_t recordOffset;
};

class ReturningUser : public ::testing::TestWithParam<ReturningCase> {};

// Each user has one setting that differs from the defaults, so loading the neighbour's record or
// the shared one would show up in Manual or DispYama.
TEST_P(ReturningUser, SeesTheStoredSettingsAndIsRewrittenInPlace) {
    // たろう with manual play off; はなこ with the pile movement off.
    const Bytes taro = With(UserRecord(fixture::TaroKey(), "82 BD 82 EB 82 A4 " + Blanks(8)), 102, "00 00");
    const Bytes hanako =
        With(UserRecord(fixture::HanakoKey(), "82 CD 82 C8 82 B1 " + Blanks(8)), 104, "00 00");
    const Bytes file = Layout({FirstStart(), taro, hanako});
    const auto& c = GetParam();
    SettingsWorld w(std::u16string(c.login), 1);
    w.SetFile(file);
    ReadConf(w.ctx);
    EXPECT_EQ(SelectPlayerName(w.ctx), c.storedName);
    const bool isTaro = c.recordOffset == 117;
    EXPECT_EQ(w.ctx.ConfData.Manual, isTaro ? 0 : -1);
    EXPECT_EQ(w.ctx.ConfData.DispYama, isTaro ? 1 : 0);

    w.ctx.ConfData.HukiErr = 0;
    RewriteConf(w.ctx);
    // HukiErr lies at offset 100 within a record. Comparing the whole file shows that these two
    // bytes change and that neither the neighbour nor the shared record does.
    EXPECT_EQ(w.File(), With(file, c.recordOffset + 100, "00 00"));
}

INSTANTIATE_TEST_SUITE_P(Users, ReturningUser,
                         ::testing::Values(ReturningCase{u"taro", u"たろう", 117},
                                           ReturningCase{u"hanako", u"はなこ", 235}));

// Taro and taro differ in one byte of the key, 54 against 74, which is enough for the search to
// miss and the save to append.
TEST(PerUserFile, KeysThatDifferOnlyInCaseBelongToDifferentUsers) {
    SettingsWorld w(u"Taro", 1);
    w.SetFile(Layout({FirstStart(), Taro()}));
    ReadConf(w.ctx);
    EXPECT_EQ(SelectPlayerName(w.ctx), u"Taro");
    TypeNameAndSave(w, u"Taro");
    EXPECT_EQ(w.File(), Layout({FirstStart(), Taro(),
                                UserRecord("54 61 72 6F 00 " + Blanks(15), "54 61 72 6F " + Blanks(10))}));
}

TEST(PerUserFile, KeysAreComparedWholeWithoutTrimming) {
    // "taro" and blanks, without the NUL the login call leaves after the name.
    const Bytes file = Layout({FirstStart(), UserRecord("74 61 72 6F " + Blanks(16), "58 " + Blanks(13))});
    SettingsWorld w(u"taro", 1);
    w.SetFile(file);
    ReadConf(w.ctx);
    EXPECT_EQ(SelectPlayerName(w.ctx), u"taro");
    TypeNameAndSave(w, u"taro");
    EXPECT_EQ(w.File(),
              Layout({FirstStart(), UserRecord("74 61 72 6F " + Blanks(16), "58 " + Blanks(13)), Taro()}));
}

// The search stops at the first match, and the save has to stop at the same one. Offset 217 is 117
// + 100, HukiErr in the first of the two records.
TEST(PerUserFile, AKeyStoredTwiceFindsTheFirstRecord) {
    const Bytes file = Layout({FirstStart(), UserRecord(fixture::TaroKey(), "41 41 " + Blanks(12)),
                               UserRecord(fixture::TaroKey(), "42 42 " + Blanks(12))});
    SettingsWorld w(u"taro", 1);
    w.SetFile(file);
    ReadConf(w.ctx);
    EXPECT_EQ(SelectPlayerName(w.ctx), u"AA");
    w.ctx.ConfData.HukiErr = 0;
    RewriteConf(w.ctx);
    EXPECT_EQ(w.File(), With(file, 217, "00 00"));
}

TEST(PerUserFile, LoginNameTheCodePageCannotSpellIsFoundAgainNextRun) {
    // Code page 932 has no é, so the name and the key both get 3F in its place. The search must
    // compare the key in its stored form: set against the original é it would miss on every run
    // and append another record each time.
    SettingsWorld first(u"José", 1);
    ReadConf(first.ctx);
    EXPECT_EQ(SelectPlayerName(first.ctx), u"Jos?");
    TypeNameAndSave(first, u"Jos?");
    const Bytes expected =
        Layout({FirstStart(), UserRecord("4A 6F 73 3F 00 " + Blanks(15), "4A 6F 73 3F " + Blanks(10))});
    EXPECT_EQ(first.File(), expected);

    // A later run of the same user, in the same folder.
    SettingsWorld second(u"José", 1);
    second.SetFile(first.File());
    ReadConf(second.ctx);
    SelectPlayerName(second.ctx);
    second.ctx.ConfData.HukiErr = 0;
    RewriteConf(second.ctx);
    // An unchanged length with only offset 217 altered proves that the second run found the first
    // run's record.
    EXPECT_EQ(second.File(), With(expected, 217, "00 00"));
}

// --- shared mode --------------------------------------------------------------

TEST(SharedFile, OnlyTheRecordAtPositionOneIsReadAndWritten) {
    // Shared mode must pass over the user records even when they are there, neither searching them
    // nor moving them.
    const Bytes file = Layout({FirstStart(), Taro(), Hanako()});
    SettingsWorld w(std::nullopt, 0);
    w.SetFile(file);
    ReadConf(w.ctx);
    EXPECT_EQ(SelectPlayerName(w.ctx), u"");
    w.ctx.table.InputName = Pad(u"ぎゃんぶら～", 20);
    w.ctx.ConfData.MyName = Pad(u"ぎゃんぶら～", 14);
    RewriteConf(w.ctx);
    // The per-user records stay; offset 117 was read as record 1's and written back.
    EXPECT_EQ(w.File(), With(file, 22, "82 AC 82 E1 82 F1 82 D4 82 E7 81 60 20 20"));
}

TEST(SharedFile, WritingRecordOneChangesTheByteItSharesWithTheFirstUser) {
    const Bytes file = Layout({FirstStart(), Taro()});
    SettingsWorld w(std::nullopt, 0);
    w.SetFile(file);
    ReadConf(w.ctx);
    SelectPlayerName(w.ctx);
    // The last of the three values occupies offsets 116 and 117, so its FF FF also replaces the
    // low byte of taro's ConfVer.
    w.ctx.ConfData.OptHuki = {0, 0, -1};
    RewriteConf(w.ctx);
    EXPECT_EQ(w.File(), With(file, 112, "00 00 00 00 FF FF"));

    SettingsWorld taro(u"taro", 1);
    taro.SetFile(w.File());
    ReadConf(taro.ctx);
    SelectPlayerName(taro.ctx);
    // Taro's version was C8 00, that is 200; with the low byte overwritten it reads FF 00, which
    // is 255. The other fields of the record are out of reach of a shared save.
    EXPECT_EQ(taro.ctx.ConfData.ConfVer, 0x00FF);
}

TEST(SharedFile, EmptyFileGivesTheDefaultsAndKeepsTheName) {
    SettingsWorld w(std::nullopt, 0);
    // ReadConf is left out on purpose, since it would fill an empty file. SelectPlayerName alone
    // falls back to the defaults in memory, keeps the name already there and leaves the file
    // empty.
    w.SetFile({});
    w.ctx.ConfData.MyName = Pad(u"keep", 14);
    EXPECT_EQ(SelectPlayerName(w.ctx), u"keep");
    EXPECT_EQ(w.ctx.ConfData.OptComp, (std::array<int, 3>{0, -1, 0}));
    EXPECT_EQ(w.ctx.ConfData.ConfVer, 200);
    EXPECT_EQ(w.File(), Bytes{});
}

// --- the Draw dialog's save ---------------------------------------------------

TEST(DrawSave, SharedModeWritesTheLiveRecordWithoutReading) {
    SettingsWorld w(std::nullopt, 0);
    w.SetFile(FirstStart());
    ReadConf(w.ctx);
    // Another copy changed the file meanwhile; the save must not pick that up.
    w.SetFile(With(With(FirstStart(), 102, "00 00"), 36, "41 41"));
    SaveDrawOption(w.ctx, {-1, 0, 0, 0});
    // OptDraw takes offsets 78 to 85 as four 16-bit values, and -1 is stored as FF FF.
    EXPECT_EQ(w.File(), With(FirstStart(), 78, "FF FF 00 00 00 00 00 00"));
    EXPECT_EQ(w.ctx.ConfData.OptDraw, (std::array<int, 4>{-1, 0, 0, 0}));
    EXPECT_EQ(w.ctx.ConfData.Manual, -1);
    EXPECT_FALSE(w.ctx.file1.IsOpen());
}

// Unlike shared mode, the save loads the user's record again before it sets OptDraw, so settings
// changed by another copy survive and also become the live ones.
TEST(DrawSave, PerUserModeReadsTheStoredRecordBackFirst) {
    SettingsWorld w(u"hanako", 1);
    w.SetFile(Layout({FirstStart(), Taro(), Hanako()}));
    ReadConf(w.ctx);
    SelectPlayerName(w.ctx);
    // Another copy of hanako switched manual play off meanwhile.
    w.SetFile(Layout({FirstStart(), Taro(), With(Hanako(), 102, "00 00")}));
    SaveDrawOption(w.ctx, {0, 0, 0, -1});
    EXPECT_EQ(w.ctx.ConfData.Manual, 0);
    EXPECT_EQ(w.ctx.ConfData.OptDraw, (std::array<int, 4>{0, 0, 0, -1}));
    EXPECT_EQ(w.File(), Layout({FirstStart(), Taro(),
                                With(With(Hanako(), 102, "00 00"), 78, "00 00 00 00 00 00 FF FF")}));
}

TEST(DrawSave, UserWhoseRecordHasGoneKeepsTheLiveSettingsAndWritesNothing) {
    SettingsWorld w(u"taro", 1);
    w.SetFile(FirstStart());
    ReadConf(w.ctx);
    SelectPlayerName(w.ctx);
    TypeNameAndSave(w, u"taro");
    w.ctx.ConfData.Manual = 0;
    ConfRecord expected = w.ctx.ConfData;
    // The expectation is the complete live record with OptDraw alone replaced, so fields left over
    // from reading hanako's record during the search would fail the comparison.
    expected.OptDraw = {-1, 0, 0, 0};
    // taro's record is removed; only hanako's is left.
    const Bytes file = Layout({FirstStart(), Hanako()});
    w.SetFile(file);
    SaveDrawOption(w.ctx, {-1, 0, 0, 0});
    EXPECT_EQ(w.ctx.ConfData, expected);
    EXPECT_EQ(w.File(), file);
}

// --- a full file ------------------------------------------------------------

// "uNNN" with its NUL as key, "nNNN" as name.
std::string Digits(int n) {
    char s[32];
    std::snprintf(s, sizeof s, "%02X %02X %02X ", '0' + n / 100, '0' + n / 10 % 10, '0' + n % 10);
    return s;
}

// The shared record and 277 users, the most whose positions fit in 16 bits: the last is at 118 *
// 277 = 32686, and one more would need 32804, above 32767.
Bytes FullFile() {
    std::vector<Bytes> records{FirstStart()};
    for (int n = 1; n <= 277; ++n)
        records.push_back(UserRecord("75 " + Digits(n) + "00 " + Blanks(15), "6E " + Digits(n) + Blanks(10)));
    return Layout(records);
}

TEST(FullFile, Holds277UsersAndFindsEveryOne) {
    const Bytes file = FullFile();
    ASSERT_EQ(file.size(), 118u * 277 + 117);
    // The first, a middle and the last user, so that a search ending too early or overflowing near
    // the limit is noticed.
    for (const char16_t* login : {u"u001", u"u150", u"u277"}) {
        SettingsWorld w(std::u16string(login), 1);
        w.SetFile(file);
        ReadConf(w.ctx);
        std::u16string expectedName(login);
        expectedName[0] = u'n';
        EXPECT_EQ(SelectPlayerName(w.ctx), expectedName);
        EXPECT_TRUE(w.backend.messageBoxes.empty());
    }
    SettingsWorld last(u"u277", 1);
    last.SetFile(file);
    ReadConf(last.ctx);
    SelectPlayerName(last.ctx);
    last.ctx.ConfData.HukiErr = 0;
    RewriteConf(last.ctx);
    // Positions count from 1, so user 277 starts at offset 32686 - 1 = 32685 and the changed
    // setting lies 100 bytes further on.
    EXPECT_EQ(last.File(), With(file, 118 * 277 - 1 + 100, "00 00"));
}

// A routine that meets the limit, the test name for it, and the exact text of the box, which
// begins with the routine's own label.
struct FatalCase {
    const char* label;
    std::function<void(Context&)> routine;
    const char16_t* prompt;
};

class FullFileNewUser : public ::testing::TestWithParam<FatalCase> {};

// The error number is the platform's code for "value too large": the record
// position does not fit its 16 bits.
static_assert(EOVERFLOW == 75);

// ReadConf stays outside Ends because it needs only the shared record and must succeed. The
// routine under test then looks past user 277 for a free place and fails there. The number 75 is
// spelled out in the prompts, so the assertion above stops the build on a platform with another
// value.
TEST_P(FullFileNewUser, Record278EndsInTheFatalBox) {
    const Bytes file = FullFile();
    SettingsWorld w(u"u278", 1);
    w.SetFile(file);
    ReadConf(w.ctx);
    EXPECT_TRUE(w.Ends([&] { GetParam().routine(w.ctx); }));
    ASSERT_EQ(w.backend.messageBoxes.size(), 1u);
    EXPECT_EQ(w.backend.messageBoxes[0].prompt, GetParam().prompt);
    EXPECT_EQ(w.backend.messageBoxes[0].title, u"致命的エラー!!");
    EXPECT_EQ(w.backend.messageBoxes[0].style, 16);
    // The position error goes through the same retry rule as a file error. It can never clear, so
    // the counter runs to the first value above 100000.
    EXPECT_EQ(w.ctx.RetrySu, 100001);
    EXPECT_FALSE(w.ctx.file1.IsOpen());
    EXPECT_EQ(w.File(), file);
}

INSTANTIATE_TEST_SUITE_P(
    Routines, FullFileNewUser,
    ::testing::Values(FatalCase{"SelectPlayerName", [](Context& c) { SelectPlayerName(c); },
                                u"SelectPlayerName でエラーが発生しました。 \rエラー番号  75"},
                      FatalCase{"RewriteConf", [](Context& c) { RewriteConf(c); },
                                u"RewriteConf でエラーが発生しました。 \rエラー番号  75"},
                      FatalCase{"DrawOk",
                                [](Context& c) {
                                    // The label in the box is DrawOk, not the name of the function
                                    // called here.
                                    SaveDrawOption(c, {-1, 0, 0, 0});
                                },
                                u"DrawOk でエラーが発生しました。 \rエラー番号  75"}),
    [](const auto& info) { return std::string(info.param.label); });

// --- files this program did not write ----------------------------------------

Bytes Pattern(std::size_t n, std::uint32_t seed) {
    Bytes bytes(n);
    for (auto& b : bytes) {
        seed = seed * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(seed >> 16);
    }
    return bytes;
}

struct BadFileCase {
    const char* name;
    Bytes bytes;
    std::size_t appendAt;  // where taro's record goes: after the last whole record
};

class BadFile : public ::testing::TestWithParam<BadFileCase> {};

// Garbage must neither stop the search nor be mistaken for a match. Places are counted in steps of
// 118 from offset 117, and the first one that cannot be read whole receives the new record.
TEST_P(BadFile, PerUserRunAppendsAfterTheLastWholeRecord) {
    const auto& c = GetParam();
    SettingsWorld w(u"taro", 1);
    w.SetFile(c.bytes);
    ReadConf(w.ctx);
    EXPECT_EQ(SelectPlayerName(w.ctx), u"taro");
    TypeNameAndSave(w, u"taro");
    // ReadConf has already turned an empty file into the default record by the time taro is
    // appended, while a short file is left as it is.
    Bytes expected = c.bytes.empty() ? FirstStart() : c.bytes;
    // For longer files this cuts off an incomplete last record. That remainder is shorter than 118
    // bytes, so the appended record covers it completely.
    expected.resize(c.appendAt);  // a file shorter than that gets a gap of zero bytes
    const Bytes taro = Taro();
    expected.insert(expected.end(), taro.begin(), taro.end());
    EXPECT_EQ(w.File(), expected);
    EXPECT_TRUE(w.backend.messageBoxes.empty());
}

TEST_P(BadFile, SharedRunWritesOnlyTheFirst118Bytes) {
    const auto& c = GetParam();
    SettingsWorld w(std::nullopt, 0);
    w.SetFile(c.bytes);
    ReadConf(w.ctx);
    SelectPlayerName(w.ctx);
    // Whatever the bytes are, decoding must keep the fixed field lengths of 14 and 20 characters.
    EXPECT_EQ(w.ctx.ConfData.MyName.Text().size(), 14u);
    EXPECT_EQ(w.ctx.ConfData.UserKey.Text().size(), 20u);
    RewriteConf(w.ctx);
    const Bytes file = w.File();
    ASSERT_EQ(file.size(), std::max<std::size_t>(c.bytes.size(), 118));
    // Only the bytes beyond the shared record are compared, since names that do not decode cannot
    // be written back as they were.
    if (c.bytes.size() > 118) {
        EXPECT_EQ(Bytes(file.begin() + 118, file.end()), Bytes(c.bytes.begin() + 118, c.bytes.end()));
    }
}

// The append offset is 117 plus the whole records that follow. For 1000 bytes (1000 - 117) / 118
// gives 7, so 117 + 7 * 118 = 943; for 700 bytes it gives 4, so 589. Files under 235 bytes have no
// whole user record and use 117.
INSTANTIATE_TEST_SUITE_P(Files, BadFile,
                         ::testing::Values(BadFileCase{"Empty", {}, 117},
                                           BadFileCase{"Short50", Bytes(50, 0x41), 117},
                                           BadFileCase{"Long1000", Pattern(1000, 1), 943},
                                           BadFileCase{"NotCp932", Bytes(700, 0xFF), 589},
                                           BadFileCase{"Random700", Pattern(700, 99), 589}),
                         [](const auto& info) { return std::string(info.param.name); });

// As a plain TEST this forms its own suite beside Files/BadFile, so gtest does not object to the
// different fixture class.
TEST(BadFile, ShortRecordOneIsReadAsFarAsItGoesAndNotRecreated) {
    SettingsWorld w(std::nullopt, 0);
    // Fifty bytes end exactly on a field border: ConfVer 2, UserKey 20, MyName 14 and CompName1
    // 14. CompName2 is the first field to get nothing.
    w.SetFile(Bytes(50, 0x41));
    ReadConf(w.ctx);
    EXPECT_EQ(w.File(), Bytes(50, 0x41));
    EXPECT_EQ(w.ctx.ConfData.ConfVer, 0x4141);
    EXPECT_EQ(w.ctx.ConfData.MyName, Pad(u"AAAAAAAAAAAAAA", 14));
    EXPECT_EQ(w.ctx.ConfData.CompName1, Pad(u"AAAAAAAAAAAAAA", 14));
    // What the file did not supply keeps the record's earlier, never-assigned state.
    EXPECT_EQ(w.ctx.ConfData.CompName2, std::u16string(14, u'\0'));
    EXPECT_EQ(w.ctx.ConfData.OptDraw, (std::array<int, 4>{0, 0, 0, 0}));
    // A save writes the record whole.
    RewriteConf(w.ctx);
    std::string expectedHex;
    for (int i = 0; i < 50; ++i) expectedHex += "41 ";
    // The other 118 - 50 = 68 bytes come from fields that were never assigned, which encode as
    // zeros and not as blanks.
    for (int i = 0; i < 68; ++i) expectedHex += "00 ";
    EXPECT_EQ(w.File(), Hex(expectedHex));
}

// Here a complete read comes first, so the fields past offset 50 keep the values of the earlier
// record instead of zeros. A short read updates the live record in part and does not clear it
// beforehand.
TEST(BadFile, ShortReadKeepsTheFieldsTheFileDidNotSupply) {
    SettingsWorld w(std::nullopt, 0);
    w.SetFile(FirstStart());
    ReadConf(w.ctx);
    w.SetFile(Bytes(50, 0x41));
    EXPECT_EQ(SelectPlayerName(w.ctx), u"AAAAAAAAAAAAAA");
    EXPECT_EQ(w.ctx.ConfData.CompName1, Pad(u"AAAAAAAAAAAAAA", 14));
    EXPECT_EQ(w.ctx.ConfData.CompName2, Pad(u"そらの旅人", 14));
    EXPECT_EQ(w.ctx.ConfData.Manual, -1);
}

// --- the retry rule -----------------------------------------------------------

struct RetryCase {
    // The shape matches FatalCase: a routine, its test name and the box text expected once its
    // retries run out.
    const char* label;
    std::function<void(Context&)> routine;
    const char16_t* prompt;
};

class RoutineRetry : public ::testing::TestWithParam<RetryCase> {
protected:
    // taro's run as far as the name dialog's load.
    void Prepare(SettingsWorld& w) {
        w.SetFile(Layout({FirstStart(), Taro()}));
        ReadConf(w.ctx);
        SelectPlayerName(w.ctx);
    }
};

// EWOULDBLOCK: another open holds the lock.
static_assert(EWOULDBLOCK == 11);

TEST_P(RoutineRetry, FailuresThatClearLeaveNoTrace) {
    SettingsWorld w(u"taro", 1);
    Prepare(w);
    // The value is already above the limit of 100000, so a routine that failed to reset it would
    // end at its first failure.
    w.ctx.RetrySu = 123456;  // left by an earlier routine: reset on entry
    w.ctx.file1.InjectFaults(3, EWOULDBLOCK);
    EXPECT_FALSE(w.Ends([&] { GetParam().routine(w.ctx); }));
    EXPECT_EQ(w.ctx.RetrySu, 3);
    EXPECT_TRUE(w.backend.messageBoxes.empty());
    EXPECT_FALSE(w.ctx.file1.IsOpen());
    EXPECT_EQ(w.File(), Layout({FirstStart(), Taro()}));
}

TEST_P(RoutineRetry, OneMoreFailureEndsWithTheRoutinesLabel) {
    SettingsWorld w(u"taro", 1);
    Prepare(w);
    // The limit is 100000 failures within one call. The faults exceed it by one, and this last one
    // brings up the box before anything is written.
    w.ctx.file1.InjectFaults(100001, EWOULDBLOCK);
    EXPECT_TRUE(w.Ends([&] { GetParam().routine(w.ctx); }));
    ASSERT_EQ(w.backend.messageBoxes.size(), 1u);
    EXPECT_EQ(w.backend.messageBoxes[0].prompt, GetParam().prompt);
    EXPECT_EQ(w.backend.messageBoxes[0].title, u"致命的エラー!!");
    EXPECT_EQ(w.File(), Layout({FirstStart(), Taro()}));
}

INSTANTIATE_TEST_SUITE_P(
    Routines, RoutineRetry,
    ::testing::Values(RetryCase{"ReadConf", [](Context& c) { ReadConf(c); },
                                u"ReadConf でエラーが発生しました。 \rエラー番号  11"},
                      RetryCase{"SelectPlayerName", [](Context& c) { SelectPlayerName(c); },
                                u"SelectPlayerName でエラーが発生しました。 \rエラー番号  11"},
                      RetryCase{"RewriteConf", [](Context& c) { RewriteConf(c); },
                                u"RewriteConf でエラーが発生しました。 \rエラー番号  11"},
                      RetryCase{"DrawOk",
                                [](Context& c) {
                                    // These are the OptDraw values taro's record already holds, so
                                    // even a save that succeeds after retries leaves the file as
                                    // it was.
                                    SaveDrawOption(c, {0, 0, -1, 0});
                                },
                                u"DrawOk でエラーが発生しました。 \rエラー番号  11"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(RoutineRetry, OneHundredThousandFailuresStillFinish) {
    SettingsWorld w(u"taro", 1);
    // The boundary from the other side: exactly 100000 failures are tolerated and the attempt
    // after them succeeds, so the file is created as on any first start.
    w.ctx.file1.InjectFaults(100000, EWOULDBLOCK);
    EXPECT_FALSE(w.Ends([&] { ReadConf(w.ctx); }));
    EXPECT_EQ(w.ctx.RetrySu, 100000);
    EXPECT_TRUE(w.backend.messageBoxes.empty());
    EXPECT_EQ(w.File(), FirstStart());
}

TEST(RoutineRetry, FileHeldByAnotherCopyEndsReadConf) {
    SettingsWorld w(u"taro", 1);
    w.SetFile(FirstStart());
    BinaryFile otherCopy;
    // A real exclusive open takes the place of injected faults. It is held until the test ends, so
    // no retry can succeed and the box reports the lock error, 11.
    otherCopy.Open(w.folder / "登録者.dat", OpenMode::Exclusive);
    EXPECT_TRUE(w.Ends([&] { ReadConf(w.ctx); }));
    ASSERT_EQ(w.backend.messageBoxes.size(), 1u);
    EXPECT_EQ(w.backend.messageBoxes[0].prompt, u"ReadConf でエラーが発生しました。 \rエラー番号  11");
}

}  // namespace
}  // namespace vek::testing
