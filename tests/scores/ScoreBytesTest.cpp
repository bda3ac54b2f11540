// Score rows that only move down keep their bytes, however odd; only the
// entries a merge adds are encoded afresh.
#include <gtest/gtest.h>

#include "platform/Cp932.h"
#include "scores/ScoreFile.h"
#include "tests/scores/ScoreFixtures.h"
#include "tests/support/Harness.h"
#include "tests/support/OddNames.h"

namespace vek {
namespace {

using namespace vek::testing;

class MovedRows : public ::testing::TestWithParam<OddName> {};

INSTANTIATE_TEST_SUITE_P(Names, MovedRows, ::testing::ValuesIn(OddNames()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(MovedRows, KeepTheirNameAndDateBytes) {
    const auto odd = Hex(GetParam().hex);
    const auto aki = Name14("414B49");
    const auto taro = Name14("82BD82EB82A4");  // たろう
    const auto cpuC = Name14("4350552D43");
    const auto oddYmd1 = Hex("39 35 2E 30 33 2E 30 80");  // 95.03.0 and a byte that is not CP932
    const auto oddYmd2 = Hex("ED 40 2E 30 35 2E 30 35");  // 纊 in its NEC-selected IBM form, .05.05
    const auto ymd990101 = Hex("39392E30312E3031");
    const auto ymd950304 = Hex("39352E30332E3034");

    Harness h{HarnessOptions{.start = DateTime{2026, 12, 21, 22, 30, 0}}};
    h.main = std::make_unique<frm_Main>(h.ctx);
    // clang-format off
    h.folder.Write(ScoreFileName, Cat({
        odd, aki, odd, Times(7, Dots),
        oddYmd1, ymd990101, ymd950304, Times(7, Ymd960101),
        Hex("F401 2C01 C800"), Times(7, Hex("6400")),  // 500 300 200 100...
        odd, Times(4, Dots),
        oddYmd2, Times(4, Ymd960101),
        Hex("38FF"), Times(4, Hex("0000")),            // -200 0...
    }));
    // clang-format on
    GameRecord& g = h.ctx.GameData;
    g.Name1 = FixText(u"たろう", NameLength);
    g.Name2 = FixText(u"CPU-A", NameLength);
    g.Name3 = FixText(u"CPU-B", NameLength);
    g.Name4 = FixText(u"CPU-C", NameLength);
    g.Point1 = {700, 0, 0, 0, 0};
    g.Point2 = {};
    g.Point3 = {};
    g.Point4 = {-300, 0, 0, 0, 0};
    h.main->SetHiScore();

    // たろう's 700 tops the best table and CPU-C's -300 the worst: every row
    // below moves down one, and the two new rows are fresh text.
    // clang-format off
    const auto expected = Cat({
        taro, odd, aki, odd, Times(6, Dots),
        Ymd261221, oddYmd1, ymd990101, ymd950304, Times(6, Ymd960101),
        Hex("BC02 F401 2C01 C800"), Times(6, Hex("6400")),
        cpuC, odd, Times(3, Dots),
        Ymd261221, oddYmd2, Times(3, Ymd960101),
        Hex("D4FE 38FF"), Times(3, Hex("0000")),
    });
    // clang-format on
    EXPECT_EQ(h.folder.Read(ScoreFileName), expected);
}

}  // namespace
}  // namespace vek
