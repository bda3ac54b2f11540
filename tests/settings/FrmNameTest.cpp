/*
 * Tests the name dialog on its own, with no game running. NameDialogRun reads the settings file,
 * or starts without one, and shows the dialog while a callback plays the person. The tests then
 * compare the offered text, the chosen name in memory and the bytes on disk. The name has three
 * widths on its way: 20 characters in InputName, 14 characters in MyName and 14 bytes in the file.
 */
#include <gtest/gtest.h>

#include <functional>

#include "settings/ConfFile.h"
#include "settings/frm_Name.h"
#include "tests/settings/SettingsWorld.h"

namespace vek::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using fixture::Blanks;
using fixture::FirstStart;
using fixture::Layout;
using fixture::UserRecord;

// The main window's start-up as far as the name dialog, then the dialog shown
// modally with `user` acting on it as the person at the table.
struct NameDialogRun {
    // The file has to be in place before ReadConf loads it; a null `file` stands for a first
    // start. The owner's position and size are fixed here because the centring test calculates
    // with them.
    NameDialogRun(std::optional<std::u16string> login, int userConf, const Bytes* file)
        : w(std::move(login), userConf), owner(w.env, "frm_Main") {
        if (file) w.SetFile(*file);
        ReadConf(w.ctx);
        owner.Move(1500, 1200);
        owner.SetSize(7800, 6600);
    }

    // The callback is posted, not called, so it runs from the message pump when the modal loop is
    // already turning. Each call builds a new dialog, so a test may call Show more than once.
    void Show(std::function<void(frm_Name&)> user) {
        w.backend.onModal = [this, user](forms::Form& form) {
            w.pump.Post([user, &form] { user(static_cast<frm_Name&>(form)); });
        };
        frm_Name dialog(w.ctx, owner);
        dialog.ShowModal();
        EXPECT_FALSE(dialog.Loaded());
    }

    // Types `name` over the offered text and presses OK.
    void Answer(const std::u16string& name) {
        Show([name](frm_Name& d) {
            d.txt_Name.TextEditedByUser(u"");
            d.txt_Name.Type(name);
            d.cmd_Ok.RaiseClick();
        });
    }

    // Declared before the owner, which is built on its env; swapping the two would use the world
    // before it exists.
    SettingsWorld w;
    forms::Form owner;
};

TEST(NameDialog, StoredUserSeesTheStoredNameWithoutTrailingBlanks) {
    const Bytes file =
        Layout({FirstStart(), UserRecord(fixture::TaroKey(), "82 BD 82 EB 82 A4 " + Blanks(8))});
    NameDialogRun run(u"taro", 1, &file);
    std::u16string offered;
    bool focusInBox = false;
    run.Show([&](frm_Name& d) {
        offered = d.txt_Name.Text();
        focusInBox = d.ActiveControl() == &d.txt_Name;
        d.cmd_Ok.RaiseClick();
    });
    EXPECT_EQ(offered, u"たろう");
    EXPECT_TRUE(focusInBox);
    // The trailing blanks stripped for the box come back as padding, now to 20 characters.
    EXPECT_EQ(run.w.ctx.table.InputName, Pad(u"たろう", 20));
    EXPECT_EQ(run.w.File(), file);  // saved unchanged, in place
}

TEST(NameDialog, CentresOnTheMainWindowOrOnTheScreenWhileItIsMinimised) {
    NameDialogRun run(u"taro", 1, nullptr);
    int left = 0, top = 0;
    run.Show([&](frm_Name& d) {
        left = d.Left(), top = d.Top();
        d.cmd_Ok.RaiseClick();
    });
    EXPECT_EQ(left, 1500 + 4515 / 2);  // (7800 - 3285) / 2
    EXPECT_EQ(top, 1200 + 2670);       // (6600 - 1260) / 2

    // With the main window minimised, the screen of 15360 by 11520 takes its place and the owner's
    // position no longer enters the sum.
    run.owner.SetWindowState(forms::WindowState::Minimized);
    run.Show([&](frm_Name& d) {
        left = d.Left(), top = d.Top();
        d.cmd_Ok.RaiseClick();
    });
    EXPECT_EQ(left, 6037);  // (15360 - 3285) / 2
    EXPECT_EQ(top, 5130);   // (11520 - 1260) / 2
}

TEST(NameDialog, NewUserIsOfferedTheLoginNameCutTo14AndOkSavesIt) {
    NameDialogRun run(u"abcdefghijklmnopq", 1, nullptr);
    std::u16string offered;
    run.Show([&](frm_Name& d) {
        offered = d.txt_Name.Text();
        d.cmd_Ok.RaiseClick();
    });
    EXPECT_EQ(offered, u"abcdefghijklmn");
    const Bytes file = run.w.File();
    // Stops here if the record was not added, since the iterators below rely on these bytes.
    ASSERT_EQ(file.size(), 235u);
    // Key: 17 letters, the NUL, 2 blanks; name: the first 14 letters.
    EXPECT_EQ(Bytes(file.begin() + 117, file.end()),
              UserRecord("61 62 63 64 65 66 67 68 69 6A 6B 6C 6D 6E 6F 70 71 00 20 20",
                         "61 62 63 64 65 66 67 68 69 6A 6B 6C 6D 6E"));
}

TEST(NameDialog, EnterTypesNothingAndMovesTheFocusToOk) {
    NameDialogRun run(u"taro", 1, nullptr);
    std::u16string afterEnter;
    bool focusOnOk = false;
    // Starts as true so that the check fails if the callback does not run.
    bool savedBeforeOk = true;
    run.Show([&](frm_Name& d) {
        d.txt_Name.TextEditedByUser(u"");
        d.txt_Name.Type(u"ab\r");
        afterEnter = d.txt_Name.Text();
        focusOnOk = d.ActiveControl() == &d.cmd_Ok;
        // The handler itself: Enter is discarded, any other key passes.
        int enter = 13, letter = 'c';
        // KeyPress takes the key by reference, and setting it to 0 discards it.
        d.txt_Name.KeyPress(enter);
        d.txt_Name.KeyPress(letter);
        EXPECT_EQ(enter, 0);
        EXPECT_EQ(letter, 'c');
        // 118 bytes is the file with the shared record alone; saving this user's record would make
        // it 235.
        savedBeforeOk = run.w.File().size() != 118;
        d.cmd_Ok.RaiseClick();
    });
    EXPECT_EQ(afterEnter, u"ab");
    EXPECT_TRUE(focusOnOk);
    EXPECT_FALSE(savedBeforeOk);
    EXPECT_EQ(run.w.ctx.table.InputName, Pad(u"ab", 20));
}

class BlankName : public ::testing::TestWithParam<const char16_t*> {};

// A name of nothing but blanks is replaced by the default. With the shared record in use, just the
// name at offset 22 changes and no user record is added: six characters make 12 bytes, and two
// blanks fill the field.
TEST_P(BlankName, SeatsTheDefaultPlayer) {
    NameDialogRun run(std::nullopt, 0, nullptr);
    std::u16string offered = u"unset";
    run.Show([&](frm_Name& d) {
        offered = d.txt_Name.Text();
        d.txt_Name.TextEditedByUser(u"");
        d.txt_Name.Type(GetParam());
        d.cmd_Ok.RaiseClick();
    });
    EXPECT_EQ(offered, u"");  // shared mode, fresh file
    EXPECT_EQ(run.w.ctx.table.InputName, Pad(u"ぎゃんぶら～", 20));
    EXPECT_EQ(run.w.ctx.ConfData.MyName, Pad(u"ぎゃんぶら～", 14));
    EXPECT_EQ(run.w.File(), With(FirstStart(), 22, "82 AC 82 E1 82 F1 82 D4 82 E7 81 60 20 20"));
}

// Nothing, ordinary blanks, full-width blanks and a mixture of both.
INSTANTIATE_TEST_SUITE_P(Names, BlankName, ::testing::Values(u"", u"   ", u"\u3000\u3000", u" \u3000 "));

// Blanks around other characters are kept: the two in front are stored as 20 20 and the full-width
// one at the end as 81 40.
TEST(NameDialog, ANameThatIsNotBlankIsStoredAsTyped) {
    NameDialogRun run(std::nullopt, 0, nullptr);
    run.Answer(u"  ab\u3000");
    EXPECT_EQ(run.w.ctx.table.InputName, Pad(u"  ab\u3000", 20));
    EXPECT_EQ(run.w.File(), With(FirstStart(), 22, "20 20 61 62 81 40"));
}

TEST(NameDialog, FourteenCharacterNameArrivesWhole) {
    NameDialogRun run(u"taro", 1, nullptr);
    // Fifteen letters are typed and the last one is refused.
    run.Answer(u"ABCDEFGHIJKLMNO");  // the box takes 14
    EXPECT_EQ(run.w.ctx.table.InputName, Pad(u"ABCDEFGHIJKLMN", 20));
    EXPECT_EQ(run.w.ctx.ConfData.MyName, u"ABCDEFGHIJKLMN");
    const Bytes file = run.w.File();
    EXPECT_EQ(Bytes(file.begin() + 117 + 22, file.begin() + 117 + 36),
              Hex("41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E"));
}

// Fourteen characters of two bytes each would need 28 bytes, so the file keeps the first seven,
// while the live record still holds all fourteen.
TEST(NameDialog, DoubleByteNameKeepsWhatFitsFourteenBytesOnDisk) {
    NameDialogRun run(u"taro", 1, nullptr);
    run.Answer(u"あいうえおかきくけこさしすせ");
    EXPECT_EQ(run.w.ctx.ConfData.MyName, u"あいうえおかきくけこさしすせ");
    const Bytes file = run.w.File();
    EXPECT_EQ(Bytes(file.begin() + 117 + 22, file.begin() + 117 + 36),
              Hex("82 A0 82 A2 82 A4 82 A6 82 A8 82 A9 82 AB"));
}

}  // namespace
}  // namespace vek::testing
