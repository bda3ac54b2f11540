/*
 * Checks TextField, a text of fixed byte length that can keep the exact bytes it was read from.
 * ReadField makes a field from bytes and Written returns what it would store, so the tests can
 * compare the two. Bytes that decoding and encoding would change must survive reading, copying and
 * setting the same text again, while a new text or SetFresh encodes afresh. Narrowing to a shorter
 * field and the DecodeChars helper are covered as well.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/TextField.h"
#include "tests/support/OddNames.h"
#include "tests/support/TextFieldPrint.h"
#include "tests/support/TempFolder.h"

namespace vek {
namespace {

using testing::Hex;
using testing::OddName;
using Bytes = std::vector<std::uint8_t>;

template <std::size_t N>
TextField<N> ReadField(const Bytes& bytes) {
    // The span is built from a bare pointer, so the caller must pass at least N bytes.
    return TextField<N>::Read(std::span<const std::uint8_t, N>(bytes.data(), N));
}

template <std::size_t N>
Bytes Written(const TextField<N>& field) {
    std::array<std::uint8_t, N> out;
    // Filled with a value that is neither NUL nor blank, so those bytes in the result were really
    // written by WriteInto.
    out.fill(0xEE);
    field.WriteInto(out);
    return Bytes(out.begin(), out.end());
}

class OddBytes : public ::testing::TestWithParam<OddName> {};

TEST_P(OddBytes, ReadThenWrittenGivesTheSameBytes) {
    const Bytes bytes = Hex(GetParam().hex);
    // Must stop the test on a wrong size, because ReadField<14> below reads 14 bytes regardless.
    ASSERT_EQ(bytes.size(), 14u);
    const TextField<14> field = ReadField<14>(bytes);
    EXPECT_EQ(Written(field), bytes);
    // Copies carry the bytes: a record copied whole, a row that moves.
    const TextField<14> copy = field;
    EXPECT_EQ(Written(copy), bytes);
    // Setting the text the field holds, as a dialog confirmed unchanged does.
    TextField<14> confirmed = field;
    // CP932 has several codes for some characters: ED 40 and FA 5C both decode to 纊. Encoding
    // equal text again could therefore change the stored bytes.
    confirmed = std::u16string(field.Text());
    EXPECT_EQ(Written(confirmed), bytes);
}

INSTANTIATE_TEST_SUITE_P(Names, OddBytes, ::testing::ValuesIn(testing::OddNames()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextField, ReadGivesTheTextTheGameUses) {
    const auto field = ReadField<14>(Hex("82 A0 80 41 ED 40 87 90 FF 83 41 20 20 20"));
    // The 14 bytes hold seven characters and three blanks, ten units in all, so four more blanks
    // bring the text to 14 units.
    EXPECT_EQ(field, u"あ\uFFFDA纊≒\uFFFDア       ");
    EXPECT_EQ(field.Text().size(), 14u);
}

TEST(TextField, ANewTextIsEncodedAfresh) {
    TextField<14> field = ReadField<14>(Hex("ED 40 87 90 80 20 20 20 20 20 20 20 20 20"));
    // This differs from the text held, so the read bytes are dropped. The encoder then picks its
    // own code for each character: ED 40 turns into FA 5C, and 87 90 into 81 E0.
    field = u"纊≒x";
    EXPECT_FALSE(field.KeepsReadBytes());
    EXPECT_EQ(Written(field), Hex("FA 5C 81 E0 78 20 20 20 20 20 20 20 20 20"));
}

TEST(TextField, SetFreshEncodesEvenTheTextItHolds) {
    TextField<14> field = ReadField<14>(Hex("ED 40 20 20 20 20 20 20 20 20 20 20 20 20"));
    // Plain assignment of this same text would keep ED 40; SetFresh gives it up.
    field.SetFresh(field.Text());
    EXPECT_EQ(Written(field), Hex("FA 5C 20 20 20 20 20 20 20 20 20 20 20 20"));
}

TEST(TextField, NulsAfterTheTextAreNotTheBlanksOfAStore) {
    // NULs after the name are not the blanks a store pads with: a new text.
    TextField<6> field = ReadField<6>(Hex("41 80 00 00 00 00"));
    // The field holds these two units and then four NULs, whereas the assigned text is padded with
    // blanks. The two differ, so it is encoded and U+FFFD becomes 3F.
    field = u"A\uFFFD";
    EXPECT_EQ(Written(field), Hex("41 3F 20 20 20 20"));
}

TEST(TextField, NeverAssignedIsWrittenAsNuls) {
    // Only a field that was given a text is padded with blanks.
    EXPECT_EQ(Written(TextField<5>()), Hex("00 00 00 00 00"));
    EXPECT_EQ(Written(TextField<5>(u"ab")), Hex("61 62 20 20 20"));
}

struct NarrowCase {
    const char* name;
    const char* wide;    // 20 bytes
    const char* narrow;  // the 14 bytes it becomes
};

void PrintTo(const NarrowCase& c, std::ostream* os) { *os << c.name; }

class Narrowed : public ::testing::TestWithParam<NarrowCase> {};

TEST_P(Narrowed, KeepsTheBytesThatFitWhole) {
    const auto wide = ReadField<20>(Hex(GetParam().wide));
    EXPECT_EQ(Written(wide.Narrowed<14>()), Hex(GetParam().narrow));
}

// What matters is whether a character crosses the cut after byte 14. ED 40 in bytes 14 and 15 is
// one character, so its half is replaced by a blank. 88 in byte 14 is followed by 20, which cannot
// be its second byte, so it stands alone as an invalid byte and is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, Narrowed,
    ::testing::Values(NarrowCase{"OddBytesWithinTheFirst14",
                                 "80 A0 FD FE FF ED 40 87 90 82 20 20 20 20 20 20 20 20 20 20",
                                 "80 A0 FD FE FF ED 40 87 90 82 20 20 20 20"},
                      NarrowCase{"BytesPastTheFourteenthGo",
                                 "41 41 41 41 41 41 41 41 41 41 41 41 ED 40 80 FF 58 58 58 58",
                                 "41 41 41 41 41 41 41 41 41 41 41 41 ED 40"},
                      NarrowCase{"ADoubleByteCharacterAcrossTheCutBecomesABlank",
                                 "41 41 41 41 41 41 41 41 41 41 41 41 41 ED 40 41 41 41 41 41",
                                 "41 41 41 41 41 41 41 41 41 41 41 41 41 20"},
                      NarrowCase{"ALeadByteAloneAtTheCutStays",
                                 "41 41 41 41 41 41 41 41 41 41 41 41 41 88 20 20 20 20 20 20",
                                 "41 41 41 41 41 41 41 41 41 41 41 41 41 88"},
                      NarrowCase{"PlainTextAsAFreshEncodingCutsIt",
                                 "82 A0 82 A2 82 A4 82 A6 82 A8 82 A9 82 AB 82 AD 82 AF 82 B1",
                                 "82 A0 82 A2 82 A4 82 A6 82 A8 82 A9 82 AB"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextField, NarrowedTextIsWhatItsBytesHold) {
    const auto narrow =
        ReadField<20>(Hex("41 41 41 41 41 41 41 41 41 41 41 41 41 ED 40 41 41 41 41 41")).Narrowed<14>();
    // The text must follow the cut bytes: thirteen letters and the blank that replaced the split
    // character.
    EXPECT_EQ(narrow, u"AAAAAAAAAAAAA ");
    // A field never read narrows to the first 14 units of its text, encoded afresh.
    EXPECT_EQ(Written(TextField<20>(u"ABCDEFGHIJKLMNOPQ").Narrowed<14>()),
              Hex("41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E"));
}

TEST(DecodeChars, CountsTheBytesOfEachCharacter) {
    const auto chars = DecodeChars(Hex("82 A0 80 82 20 41 88"));
    ASSERT_EQ(chars.size(), 6u);
    const char16_t units[] = {u'あ', u'\uFFFD', u'\uFFFD', u' ', u'A', u'\uFFFD'};
    // The sizes add up to the 7 input bytes. The second 82 counts as one because 20 cannot follow
    // it, and 88 because the input ends there.
    const int sizes[] = {2, 1, 1, 1, 1, 1};
    for (std::size_t i = 0; i < chars.size(); ++i) {
        EXPECT_EQ(chars[i].unit, units[i]) << i;
        EXPECT_EQ(chars[i].size, sizes[i]) << i;
    }
}

}  // namespace
}  // namespace vek
