/*
 * Checks conversion between UTF-16 text and CP932 bytes both ways, and the fitting of text to a
 * fixed length. Two tables of cases drive the parameterized tests: an encode row goes through both
 * EncodeField and EncodeFieldInto, a decode row through DecodeBytes. Plain tests cover the
 * unpadded encoder, FixText, and DecodeField, which decodes and then fits. Lengths count bytes
 * when encoding, but UTF-16 units in FixText and DecodeField.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/Cp932.h"

namespace vek {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct EncodeCase {
    const char* name;
    std::u16string text;
    // Field length in CP932 bytes, not characters; bytes must hold exactly this many entries.
    std::size_t size;
    Bytes bytes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EncodeCase; a failure then prints the case name.
void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.name; }

class EncodeFieldTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeFieldTest, GivesTheFieldBytes) {
    const EncodeCase& c = GetParam();
    EXPECT_EQ(EncodeField(c.text, c.size), c.bytes);
    // No row expects 0xEE, so a byte that EncodeFieldInto leaves unwritten shows up as a mismatch.
    Bytes into(c.size, 0xEE);
    EncodeFieldInto(c.text, into);
    EXPECT_EQ(into, c.bytes);
}

// A double-byte character is never split: in 5 bytes, あい takes 4 and う would need bytes 5 and 6,
// so it is dropped and a blank fills byte 5. The names become part of the test names, so they must
// be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, EncodeFieldTest,
    ::testing::Values(EncodeCase{"WaveDashTitle",
                                 u"ぎゃんぶら～",
                                 12,
                                 {0x82, 0xAC, 0x82, 0xE1, 0x82, 0xF1, 0x82, 0xD4, 0x82, 0xE7, 0x81, 0x60}},
                      EncodeCase{"PaddedWithBlanks", u"ab", 5, {0x61, 0x62, 0x20, 0x20, 0x20}},
                      EncodeCase{"CutBeforeADoubleByteChar", u"あいう", 5, {0x82, 0xA0, 0x82, 0xA2, 0x20}},
                      EncodeCase{"CutAtABoundary", u"あいう", 4, {0x82, 0xA0, 0x82, 0xA2}},
                      EncodeCase{"IdeographicBlank", u"\u3000", 2, {0x81, 0x40}},
                      EncodeCase{"HalfWidthKatakana", u"ｱa", 3, {0xB1, 0x61, 0x20}},
                      EncodeCase{"UnknownCharBecomesQuestionMark", u"x\u00E9y", 4, {0x78, 0x3F, 0x79, 0x20}},
                      EncodeCase{
                          "SurrogatePairIsOneQuestionMark", u"a\U0001F600b", 4, {0x61, 0x3F, 0x62, 0x20}},
                      EncodeCase{"LoneSurrogateIsAQuestionMark",
                                 std::u16string{u'a', char16_t(0xD800), u'b'},
                                 3,
                                 {0x61, 0x3F, 0x62}},
                      EncodeCase{"NulStaysNul", std::u16string{u'a', u'\0'}, 3, {0x61, 0x00, 0x20}},
                      EncodeCase{"EmptyIsAllBlanks", u"", 3, {0x20, 0x20, 0x20}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EncodeTextTest, GivesUnpaddedBytes) {
    EXPECT_EQ(EncodeText(u"aあ\u00E9"), (Bytes{0x61, 0x82, 0xA0, 0x3F}));
    EXPECT_EQ(EncodeText(u""), Bytes{});
}

struct DecodeCase {
    const char* name;
    Bytes bytes;
    std::u16string text;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class DecodeBytesTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeBytesTest, GivesTheText) { EXPECT_EQ(DecodeBytes(GetParam().bytes), GetParam().text); }

// In InvalidTrailByteResyncs, 0x20 cannot follow the lead byte 0x82, so only the lead is replaced
// and 0x20 is decoded again as a blank.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecodeBytesTest,
    ::testing::Values(DecodeCase{"WaveDashTitle",
                                 {0x82, 0xAC, 0x82, 0xE1, 0x82, 0xF1, 0x82, 0xD4, 0x82, 0xE7, 0x81, 0x60},
                                 u"ぎゃんぶら～"},
                      DecodeCase{"IdeographicBlank", {0x81, 0x40, 0x20}, u"\u3000 "},
                      DecodeCase{"NulAndBlanks", {0x61, 0x00, 0x20}, std::u16string{u'a', u'\0', u' '}},
                      DecodeCase{"InvalidSingleByte", {0x61, 0x80, 0x62}, u"a\uFFFDb"},
                      DecodeCase{"InvalidTrailByteResyncs", {0x82, 0x20, 0x41}, u"\uFFFD A"},
                      DecodeCase{"InvalidByteAfterDoubleByte", {0x82, 0xA0, 0xFF, 0x41}, u"あ\uFFFDA"},
                      DecodeCase{"LeadByteAtTheEnd", {0x41, 0x82}, u"A\uFFFD"}, DecodeCase{"Empty", {}, u""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FixTextTest, CutsOrPadsToExactlyNUnits) {
    EXPECT_EQ(FixText(u"abcdef", 4), u"abcd");
    EXPECT_EQ(FixText(u"ab", 4), u"ab  ");
    EXPECT_EQ(FixText(u"", 2), u"  ");
    // Two units fit a length of 2, though they take 4 bytes in CP932.
    EXPECT_EQ(FixText(u"あい", 2), u"あい");
}

TEST(DecodeFieldTest, DecodesThenFitsTheText) {
    // Six bytes decode to four units, two kana and two blanks, so one more blank makes five.
    EXPECT_EQ(DecodeField(Bytes{0x82, 0xA0, 0x82, 0xA2, 0x20, 0x20}, 5), u"あい   ");
    EXPECT_EQ(DecodeField(Bytes{0x82, 0xA0, 0x82, 0xA2, 0x41}, 2), u"あい");
}

}  // namespace
}  // namespace vek
