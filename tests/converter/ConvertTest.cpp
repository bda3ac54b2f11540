/*
 * Runs the converter window against real files in a temporary folder and compares the bytes it
 * writes with expected ones. A test usually writes the old file, loads the window, presses OK or
 * Cancel, then reads the folder back. Ends and ClickOk give the exit code, or nullopt when the
 * program goes on running. The old file is expected to stay unchanged, except that an empty one is
 * removed on loading.
 */
#include <random>

#include "tests/converter/RecmigTestSupport.h"

namespace vek::testing {
namespace {

// Compared verbatim, CRLF breaks included, so a change to the window's wording must be repeated
// here.
const std::u16string Ready111 =
    u"旧ファイル(vek.dat)は、バージョン1.11用です。\r\n"
    u"ＯＫを押すと新ファイル(成績表.dat)を作成します。\r\n"
    u"注１）新ファイルがすでにある場合は、データ内容が変わってしまいます。\r\n"
    u"注２）名前が２０桁から１４桁になります。";

TEST_F(RecmigTest, ConvertsAVersion111FileByteForByte) {
    folder.Write(OldName(), OldFile111());
    Load();
    EXPECT_EQ(form->lbl_Mess.Caption(), Ready111);
    EXPECT_TRUE(form->cmd_Ok.Enabled());

    EXPECT_EQ(ClickOk(), 0);
    ASSERT_EQ(backend.messageBoxes.size(), 1u);
    EXPECT_EQ(backend.messageBoxes[0].prompt, u"データコンバートが完了しました。");
    EXPECT_EQ(backend.messageBoxes[0].title, u"完了!!");
    EXPECT_EQ(backend.messageBoxes[0].style, 32);

    EXPECT_EQ(folder.Read(NewName()), NewFileOf111());
    EXPECT_EQ(folder.Read(OldName()), OldFile111());
    // The whole folder is compared, so a temporary or backup file left behind would also fail the
    // test.
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"vek.dat", "成績表.dat"}));
}

TEST_F(RecmigTest, CancelEndsWithoutWriting) {
    folder.Write(OldName(), OldFile111());
    Load();
    EXPECT_EQ(Ends([&] { form->cmd_Cancel.RaiseClick(); }), 0);
    EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"vek.dat"}));
    EXPECT_TRUE(backend.messageBoxes.empty());
}

TEST_F(RecmigTest, ReplacesAnExistingFileAndKeepsWhatFollowsIts360Bytes) {
    folder.Write(OldName(), OldFile111());
    // The new data covers bytes 0 to 359, and the five bytes from 360 on must survive. The file is
    // therefore overwritten in place, neither truncated nor replaced by a fresh one.
    folder.Write(NewName(), Cat({Times(360, Hex("A5")), Hex("0102030405")}));
    Load();
    EXPECT_EQ(ClickOk(), 0);
    EXPECT_EQ(folder.Read(NewName()), Cat({NewFileOf111(), Hex("0102030405")}));
}

TEST_F(RecmigTest, TheSameOldFileConvertsAgainToTheSameNewFile) {
    folder.Write(OldName(), OldFile111());
    Load();
    EXPECT_EQ(ClickOk(), 0);
    // A second context and window work in the same folder while the first window object still
    // exists, so the first run must have released both files. The result must come from the old
    // file alone: entries already in the new file are not merged in a second time.
    RecmigContext again(folder.Path());
    recmigf second(env, again);
    EXPECT_EQ(Ends([&] { second.Load(); }), std::nullopt);
    EXPECT_EQ(Ends([&] { second.cmd_Ok.RaiseClick(); }), 0);
    EXPECT_EQ(folder.Read(NewName()), NewFileOf111());
    EXPECT_EQ(folder.Read(OldName()), OldFile111());
}

// The old file's single lowest entry takes first place in the new table of five only if its score
// is at most 500 and, at exactly 500, its date is not before 90.01.01. That matches the default
// entries, 500 dated 90.01.01, and the old entry wins a full tie. Otherwise all five places keep
// the defaults.
TEST_F(RecmigTest, TheLowestEntryEntersOnlyAtOrBelow500DatedFrom900101) {
    const auto dots = Cat({Hex("2E2E2E2E2E"), Blanks(9)});
    const auto ymd900101 = Hex("39302E30312E3031");
    // Five names of 14 bytes, five dates of 8 and five scores of 2 make the 120 bytes from 240 to
    // 359. Scores are little-endian, so F4 01 is 500 and F5 01 is 501.
    const auto defaultsOnly = Cat({Times(5, dots), Times(5, ymd900101), Times(5, Hex("F401"))});
    const auto named = Cat({Hex("6162636465666768696A6B6C6D6E"), Times(4, dots)});
    const struct {
        std::vector<std::uint8_t> ymdAndTen;  // OldMinYmd and OldMinTen, bytes 366 to 375
        std::vector<std::uint8_t> worst;      // bytes 240 to 359 of the new file
    } cases[] = {
        {Hex("39392E31322E3331 F501"), defaultsOnly},  // 501, 99.12.31
        {Hex("38392E31322E3331 F401"), defaultsOnly},  // 500, 89.12.31
        {Hex("39302E30312E3031 F401"),                 // 500, 90.01.01
         Cat({named, Times(5, ymd900101), Times(5, Hex("F401"))})},
        {Hex("39302E30312E3032 F401"),  // 500, 90.01.02
         Cat({named, Hex("39302E30312E3032"), Times(4, ymd900101), Times(5, Hex("F401"))})},
    };
    for (const auto& c : cases) {
        auto old = OldFile111();
        // Replaces ten bytes, the date at 366 to 373 and the score at 374 and 375, and leaves the
        // name before them.
        std::copy(c.ymdAndTen.begin(), c.ymdAndTen.end(), old.begin() + 366);
        folder.Write(OldName(), old);
        std::filesystem::remove(folder / NewName());
        RecmigContext run(folder.Path());
        recmigf window(env, run);
        window.Load();
        ASSERT_EQ(Ends([&] { window.cmd_Ok.RaiseClick(); }), 0);
        const auto written = folder.Read(NewName());
        ASSERT_EQ(written.size(), 360u);
        EXPECT_EQ(std::vector<std::uint8_t>(written.begin() + 240, written.end()), c.worst);
        // The highest-score half, bytes 0 to 239, must not depend on the lowest entry.
        const auto best = NewFileOf111();
        EXPECT_EQ(std::vector<std::uint8_t>(written.begin(), written.begin() + 240),
                  std::vector<std::uint8_t>(best.begin(), best.begin() + 240));
    }
}

// The version is told from the tenth date alone, at 246 + 9 * 8 = 318. A file with no date there
// counts as 1.00 and has no history to convert, although the rest of this fixture is complete.
TEST_F(RecmigTest, AVersion100FileIsRefusedAndKept) {
    // The tenth old date, bytes 318 to 325, trims to nothing: blanks, NULs, or both.
    for (const auto& tenth : {Blanks(8), Hex("0000000000000000"), Hex("2020200000202000")}) {
        auto old = OldFile111();
        std::copy(tenth.begin(), tenth.end(), old.begin() + 318);
        folder.Write(OldName(), old);
        Load();
        EXPECT_EQ(
            form->lbl_Mess.Caption(),
            u"旧ファイル(vek.dat)は、バージョン1.00用です。\r\n成績履歴がないのでコンバートはできません。");
        EXPECT_FALSE(form->cmd_Ok.Enabled());
        EXPECT_EQ(ClickOk(), std::nullopt);                 // disabled
        EXPECT_EQ(Ends([&] { form->cmd_Ok_Click(); }), 0);  // the handler's own test
        EXPECT_EQ(folder.Read(OldName()), old);
        EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"vek.dat"}));
    }
    EXPECT_TRUE(backend.messageBoxes.empty());
}

// The first pass has no old file and the second an empty one. Both give the same message, and the
// folder must be empty afterwards: looking for the file may not create it, and the zero-length one
// is deleted on loading.
TEST_F(RecmigTest, AMissingOrEmptyOldFileIsReportedAndNoneIsLeftBehind) {
    for (bool present : {false, true}) {
        if (present) folder.Write(OldName(), {});
        Load();
        EXPECT_EQ(form->lbl_Mess.Caption(), u"旧ファイル(vek.dat)がないのでコンバートはできません。");
        EXPECT_FALSE(form->cmd_Ok.Enabled());
        EXPECT_TRUE(FilesInFolder().empty());
        EXPECT_EQ(Ends([&] { form->cmd_Ok_Click(); }), 0);
        EXPECT_TRUE(FilesInFolder().empty());
    }
}

TEST_F(RecmigTest, OddOldFilesNeverCrashNorWriteElsewhere) {
    // The fixed seed makes the same noise on each run, so a failure can be repeated.
    std::mt19937 gen(20240501);
    std::vector<std::uint8_t> noise(3000);
    for (auto& b : noise) b = static_cast<std::uint8_t>(gen());
    const auto full = OldFile111();
    // A file converts when something other than blanks and NULs remains in the tenth date. At 325
    // bytes, seven of its eight bytes are there, which is enough; at 375 only the last score's
    // high byte is missing. Files of 1 and 100 bytes end before offset 318 and are refused.
    const struct {
        std::vector<std::uint8_t> old;
        bool converts;
    } cases[] = {
        {Hex("41"), false},                                                   // ends before the tenth date
        {std::vector<std::uint8_t>(full.begin(), full.begin() + 325), true},  // tenth date cut short
        {std::vector<std::uint8_t>(full.begin(), full.begin() + 375), true},
        {full, true},
        {std::vector<std::uint8_t>(noise.begin(), noise.begin() + 376), true},
        {noise, true},
        {std::vector<std::uint8_t>(noise.begin(), noise.begin() + 100), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.old.size());
        std::filesystem::remove(folder / NewName());
        folder.Write(OldName(), c.old);
        Load();
        EXPECT_EQ(form->cmd_Ok.Enabled(), c.converts);
        if (c.converts) {
            EXPECT_EQ(ClickOk(), 0);
            // Short or noisy input still gives a full-sized new file; its contents are not checked
            // here.
            EXPECT_EQ(folder.Read(NewName()).size(), 360u);
            EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"vek.dat", "成績表.dat"}));
        } else {
            EXPECT_EQ(Ends([&] { form->cmd_Cancel.RaiseClick(); }), 0);
            EXPECT_EQ(FilesInFolder(), (std::set<std::string>{"vek.dat"}));
        }
        EXPECT_EQ(folder.Read(OldName()), c.old);
    }
}

TEST_F(RecmigTest, ALongOldFileConvertsItsFirst376Bytes) {
    // 376 + 9624 makes 10000 bytes, and the FF tail must not reach the new file.
    folder.Write(OldName(), Cat({OldFile111(), Times(9624, Hex("FF"))}));
    Load();
    EXPECT_EQ(ClickOk(), 0);
    EXPECT_EQ(folder.Read(NewName()), NewFileOf111());
}

}  // namespace
}  // namespace vek::testing
