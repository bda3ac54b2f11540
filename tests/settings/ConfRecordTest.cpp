/*
 * Checks the 118-byte settings record without any settings file: encoding and decoding against
 * bytes written by hand, the 20-byte user key made from the login name, and the position of a user
 * record. The tests that compare whole files rest on these field offsets, widths and fill rules.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/BinaryFile.h"
#include "records/ConfRecord.h"
#include "settings/ConfSearch.h"
#include "tests/settings/SettingsWorld.h"

namespace vek::testing {
namespace {

// Counts characters, not bytes, and also cuts a string longer than n.
std::u16string Pad(std::u16string s, std::size_t n) {
    s.resize(n, u' ');
    return s;
}

// The defaults spelled out field by field, independent of the program's own, so a changed default
// does not silently change the expectation too.
ConfRecord HandDefaults() {
    ConfRecord r;
    r.ConfVer = 200;
    r.UserKey = std::u16string(20, u' ');
    r.MyName = std::u16string(14, u' ');
    r.CompName1 = Pad(u"ぷるみんご", 14);
    r.CompName2 = Pad(u"そらの旅人", 14);
    r.CompName3 = Pad(u"ぽんきち", 14);
    r.OptDraw = {0, 0, -1, 0};
    r.HukiDraw = r.HukiRev = r.HukiSkip = r.HukiCol = 1;
    r.HukiColDraw = r.HukiReach = r.HukiWin = r.HukiErr = 1;
    r.Manual = -1;
    r.DispYama = 1;
    r.OptComp = {0, -1, 0};
    r.OptHuki = {0, -1, 0};
    return r;
}

TEST(ConfRecordBytes, DefaultsEncodeToTheHandWrittenRecord) {
    const auto bytes = EncodeConf(HandDefaults());
    const auto expected = fixture::FirstStart();
    ASSERT_EQ(expected.size(), 118u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), expected);
}

// Integers are 16 bits, low byte first and signed: 34 12 reads as 0x1234, 00 80 as -32768 and FE
// FF as -2. The widths add up to 2 + 20 + 14 + 3 * 14 + 8 + 16 + 4 + 6 + 6 = 118.
TEST(ConfRecordBytes, HandWrittenRecordDecodesFieldByField) {
    // Every Integer field distinct, to catch a field read at the wrong offset.
    const auto bytes =
        Hex("34 12 "                                                        // ConfVer 0x1234
            "61 62 63 00 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 "  // UserKey "abc", NUL
            "82 BD 82 EB 82 A4 20 20 20 20 20 20 20 20 "                    // MyName たろう
            "41 20 20 20 20 20 20 20 20 20 20 20 20 20 "                    // CompName1 A
            "42 20 20 20 20 20 20 20 20 20 20 20 20 20 "                    // CompName2 B
            "43 20 20 20 20 20 20 20 20 20 20 20 20 20 "                    // CompName3 C
            "01 00 02 00 03 00 04 00 "                                      // OptDraw 1 2 3 4
            "05 00 06 00 07 00 08 00 09 00 0A 00 0B 00 0C 00 "              // balloons 5..12
            "00 80 FF 7F "                                                  // Manual -32768, DispYama 32767
            "0D 00 0E 00 0F 00 "                                            // OptComp 13 14 15
            "10 00 11 00 FE FF ");                                          // OptHuki 16 17 -2
    ASSERT_EQ(bytes.size(), 118u);
    ConfRecord r;
    DecodeConf(std::span<const std::uint8_t, 118>(bytes.data(), 118), r);
    EXPECT_EQ(r.ConfVer, 0x1234);
    EXPECT_EQ(r.UserKey, Pad(std::u16string(u"abc\0", 4), 20));
    EXPECT_EQ(r.MyName, Pad(u"たろう", 14));
    EXPECT_EQ(r.CompName1, Pad(u"A", 14));
    EXPECT_EQ(r.CompName2, Pad(u"B", 14));
    EXPECT_EQ(r.CompName3, Pad(u"C", 14));
    EXPECT_EQ(r.OptDraw, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ((std::array<int, 8>{r.HukiDraw, r.HukiRev, r.HukiSkip, r.HukiCol, r.HukiColDraw, r.HukiReach,
                                  r.HukiWin, r.HukiErr}),
              (std::array<int, 8>{5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(r.Manual, -32768);
    EXPECT_EQ(r.DispYama, 32767);
    EXPECT_EQ(r.OptComp, (std::array<int, 3>{13, 14, 15}));
    EXPECT_EQ(r.OptHuki, (std::array<int, 3>{16, 17, -2}));
    // And back, byte for byte.
    const auto again = EncodeConf(r);
    // Encoding has to reproduce the NUL inside UserKey as well; treating it as the end of the text
    // would lose bytes here.
    EXPECT_EQ(std::vector<std::uint8_t>(again.begin(), again.end()), bytes);
}

// Unassigned text fields hold NULs, not blanks. A short file read into a fresh record and saved
// again gets its zero bytes from this.
TEST(ConfRecordBytes, NeverAssignedRecordIsAllZeroBytes) {
    const auto bytes = EncodeConf(ConfRecord{});
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), std::vector<std::uint8_t>(118, 0));
}

TEST(ConfRecordBytes, NameTooLongForItsBytesIsCutBetweenCharacters) {
    ConfRecord r = HandDefaults();
    // The single-byte a and six two-byte characters take 13 bytes. The last character would need
    // bytes 14 and 15, so it is dropped whole and a blank fills byte 14; half a character would
    // not decode again.
    r.MyName = Pad(u"aぎゃんぶら～ぎ", 14);  // needs 15 bytes for 14
    const auto bytes = EncodeConf(r);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 22, bytes.begin() + 36),
              Hex("61 82 AC 82 E1 82 F1 82 D4 82 E7 81 60 20"));
}

TEST(ConfRecordBytes, BytesThatAreNotCp932DecodeWithoutFailing) {
    const std::vector<std::uint8_t> bytes(118, 0xFF);
    ConfRecord r;
    DecodeConf(std::span<const std::uint8_t, 118>(bytes.data(), 118), r);
    // Each undecodable byte yields one replacement character, so the fields keep their lengths of
    // 20 and 14.
    EXPECT_EQ(r.UserKey, std::u16string(20, u'\uFFFD'));
    EXPECT_EQ(r.MyName, std::u16string(14, u'\uFFFD'));
    EXPECT_EQ(r.CompName3, std::u16string(14, u'\uFFFD'));
    EXPECT_EQ(r.ConfVer, -1);
    EXPECT_EQ(r.OptHuki, (std::array<int, 3>{-1, -1, -1}));
}

// The NUL after the name is part of the key: four letters, the NUL and 15 blanks. Dropping it
// would stop stored keys from matching.
TEST(UserKey, IsTheFirstTwentyCharactersWithTheNul) {
    TableState t;
    t.UserName = UserNameBuffer(u"taro");
    EXPECT_EQ(UserKeyText(t), Pad(std::u16string(u"taro\0", 5), 20));
    const auto key = StoreKey(UserKeyText(t));
    EXPECT_EQ(std::vector<std::uint8_t>(key.begin(), key.end()), Hex(fixture::TaroKey()));
}

TEST(UserKey, TwentyCharacterNameFillsTheKeyWithoutItsNul) {
    TableState t;
    // The NUL would be character 21 and falls outside the key, so all 20 bytes are letters.
    t.UserName = UserNameBuffer(u"abcdefghijklmnopqrst");
    const auto key = StoreKey(UserKeyText(t));
    EXPECT_EQ(std::vector<std::uint8_t>(key.begin(), key.end()),
              Hex("61 62 63 64 65 66 67 68 69 6A 6B 6C 6D 6E 6F 70 71 72 73 74"));
}

TEST(UserKey, CharactersTheCodePageLacksGiveTheSameBytesEveryTime) {
    TableState t;
    // The emoji is two UTF-16 units but becomes a single 3F, so the five units up to the NUL give
    // four bytes, and blanks fill the key to 20.
    t.UserName = Pad(std::u16string(u"a\U0001F600\u00e9\0", 5), 21);  // a, an emoji, é, NUL
    const auto first = StoreKey(UserKeyText(t));
    const auto second = StoreKey(UserKeyText(t));
    EXPECT_EQ(first, second);
    EXPECT_EQ(std::vector<std::uint8_t>(first.begin(), first.end()),
              Hex("61 3F 3F 00 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20"));
}

// A position is 118 times the record number and must not exceed 32767: 118 * 277 = 32686 fits, 118
// * 278 = 32804 does not.
TEST(ConfPosition, RecordsUpTo277FitSixteenBitsAnd278DoesNot) {
    EXPECT_EQ(ConfPosition(1), 118);
    EXPECT_EQ(ConfPosition(277), 32686);
    try {
        ConfPosition(278);
        // Reached only if nothing was thrown. The explicit try is there so that the error number
        // can be checked and not just the exception's type.
        FAIL() << "record 278 has no 16-bit position";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Number(), EOVERFLOW);
    }
}

}  // namespace
}  // namespace vek::testing
