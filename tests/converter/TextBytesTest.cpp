// Entries carried from "vek.dat" into "成績表.dat" bring their own bytes:
// names cut from 20 to 14 bytes at a character boundary, dates whole.
#include "tests/converter/RecmigTestSupport.h"
#include "tests/support/OddNames.h"

namespace vek::testing {
namespace {

TEST_F(RecmigTest, OldNamesAndDatesKeepTheirBytesInTheNewFile) {
    const auto& odd = OddNames();
    ASSERT_EQ(odd.size(), 11u);  // ten best rows and the lowest entry
    const auto name = [&](std::size_t i) { return Hex(odd[i].hex); };
    const auto oldName = [&](std::size_t i) { return Cat({name(i), Blanks(6)}); };
    const auto oddYmd3 = Hex("39 35 2E 30 33 2E ED 40");  // 95.03. then 纊 in its NEC-selected IBM form
    const auto oddYmd7 = Hex("87 90 2E 30 31 2E 30 FF");  // ≒ in NEC row 13, .01.0, a byte that is not CP932
    const auto ymd = Hex("39382E30382E3038");             // 98.08.08
    // clang-format off
    folder.Write(OldName(), Cat({
        Blanks(20), Times(26, Hex("00")),
        oldName(0), oldName(1), oldName(2), oldName(3), oldName(4),
        oldName(5), oldName(6), oldName(7), oldName(8), oldName(9),
        ymd, ymd, ymd, oddYmd3, ymd, ymd, ymd, oddYmd7, ymd, ymd,
        // 1000, 900 ... 100: already in order, so every row keeps its place
        Hex("E803 8403 2003 BC02 5802 F401 9001 2C01 C800 6400"),
        oldName(10), Hex("39332E30332E3033"), Hex("38FF"),  // 93.03.03, -200
    }));
    // clang-format on
    Load();
    EXPECT_EQ(ClickOk(), 0);

    const auto dots = Cat({Hex("2E2E2E2E2E"), Blanks(9)});
    const auto ymd900101 = Hex("39302E30312E3031");
    // clang-format off
    EXPECT_EQ(folder.Read(NewName()), Cat({
        name(0), name(1), name(2), name(3), name(4), name(5), name(6), name(7), name(8), name(9),
        ymd, ymd, ymd, oddYmd3, ymd, ymd, ymd, oddYmd7, ymd, ymd,
        Hex("E803 8403 2003 BC02 5802 F401 9001 2C01 C800 6400"),
        name(10), dots, dots, dots, dots,
        Hex("39332E30332E3033"), ymd900101, ymd900101, ymd900101, ymd900101,
        Hex("38FF F401 F401 F401 F401"),
    }));
    // clang-format on
}

TEST_F(RecmigTest, AnOldNameLongerThan14BytesLosesOnlyWhatDoesNotFitWhole) {
    auto old = OldFile111();
    // Row 0 (total 120, fourth in the new table): 12 A's, 纊 as ED 40, then bytes that go.
    const auto row0 = Hex("41 41 41 41 41 41 41 41 41 41 41 41 ED 40 80 FF 58 58 58 58");
    std::copy(row0.begin(), row0.end(), old.begin() + 46);
    // The lowest entry: 13 A's, then 纊 as ED 40 across the cut.
    const auto low = Hex("41 41 41 41 41 41 41 41 41 41 41 41 41 ED 40 41 41 41 41 41");
    std::copy(low.begin(), low.end(), old.begin() + 346);
    folder.Write(OldName(), old);
    Load();
    EXPECT_EQ(ClickOk(), 0);
    auto expected = NewFileOf111();
    const auto name3 = Hex("41 41 41 41 41 41 41 41 41 41 41 41 ED 40");
    std::copy(name3.begin(), name3.end(), expected.begin() + 3 * 14);
    const auto minName0 = Hex("41 41 41 41 41 41 41 41 41 41 41 41 41 20");
    std::copy(minName0.begin(), minName0.end(), expected.begin() + 240);
    EXPECT_EQ(folder.Read(NewName()), expected);
}

}  // namespace
}  // namespace vek::testing
