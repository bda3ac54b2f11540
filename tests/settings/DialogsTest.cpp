/*
 * Plays the settings dialogs, the manual switch and the help command against a started game. A
 * test prepares the live records, registers with OnModal what the person does once the dialog is
 * up, and then raises the menu click or shows the dialog itself. The callback notes what the
 * dialog shows in locals captured by reference and presses OK. Afterwards the test compares these
 * notes, the live records and the bytes stored in the file. The callback has to be registered
 * before the dialog is opened, and it has to press OK for the dialog to close.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <vector>

#include "records/TrimSpace.h"
#include "settings/frm_Draw.h"
#include "settings/frm_Huki.h"
#include "settings/frm_Player.h"
#include "settings/frm_Speed.h"
#include "settings/frm_Ver.h"
#include "tests/support/Harness.h"

namespace vek::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Brings a string to the fixed width of a name field: Pad(u"taro") is "taro" and ten blanks. A
// string longer than `n` is cut.
std::u16string Pad(std::u16string s, std::size_t n = 14) {
    s.resize(n, u' ');
    return s;
}

// The table after the first activation: "tester" plays as "taro", so the file
// holds the shared record and this user's record at byte position 118.
struct Table {
    // The answer is registered before Start, because the name dialog comes up during the start.
    // The check is an EXPECT since GoogleTest's ASSERT macros cannot be used in a constructor.
    Table() {
        h.AnswerName(u"taro");
        EXPECT_EQ(h.Start(), std::nullopt);
    }
    // `n` bytes of this user's stored record from its offset `at`.
    Bytes Stored(std::size_t at, std::size_t n) const {
        // Byte position 118 counts from one, so the record begins at offset 117; with its 118
        // bytes the file is 235 long.
        const Bytes file = h.folder.Read("登録者.dat");
        EXPECT_EQ(file.size(), 235u);
        // Returns nothing when the file is too short, so that the caller's comparison fails and no
        // iterator runs past the end. Stored(104, 14) just fits: 117 + 104 + 14 = 235.
        if (file.size() < 117 + at + n) return {};
        return Bytes(file.begin() + 117 + at, file.begin() + 117 + at + n);
    }
    Harness h;
};

// The menu is a pointer to member, since the table of cases is built before there is a main
// window.
struct MenuDialog {
    const char* form;
    forms::Menu frm_Main::*menu;
    // Half the space left over is added to the table's corner, with fractions dropped. For
    // frm_Huki, 5190 by 2595: 3795 + (7770 - 5190) / 2 = 5085, and 2370 + (6780 - 2595) / 2 =
    // 4462.
    int left, top;  // centred on the table of 7770 x 6780 twips at 3795, 2370
};

class MenuDialogs : public ::testing::TestWithParam<MenuDialog> {};

TEST_P(MenuDialogs, ShowWithDialogOnCentredOnTheTableAndOkClosesThem) {
    const MenuDialog p = GetParam();
    Table t;
    // DialogOn is expected to be 1 inside the callback and 0 afterwards; starting from -1 shows up
    // a callback that did not run.
    int dialogOn = -1, left = 0, top = 0;
    bool fixed = false;
    t.h.OnModal(p.form, [&](forms::Form& f) {
        // Read while the dialog is open, as the flag is back at 0 when the menu click returns.
        dialogOn = t.h.ctx.table.DialogOn;
        left = f.Left(), top = f.Top();
        fixed = f.GetBorderStyle() == forms::BorderStyle::FixedSingle && !f.ControlBox() && !f.MinButton() &&
                !f.MaxButton();
        // Found by name, because this callback serves four dialog classes and knows just the base.
        f.FindControl("cmd_Ok")->RaiseClick();
    });
    ((*t.h.main).*p.menu).RaiseClick();
    EXPECT_EQ(t.h.ModalCount(p.form), 1);
    EXPECT_EQ(dialogOn, 1);
    EXPECT_EQ(t.h.ctx.table.DialogOn, 0);
    EXPECT_EQ(left, p.left);
    EXPECT_EQ(top, p.top);
    EXPECT_TRUE(fixed);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, MenuDialogs,
                         ::testing::Values(MenuDialog{"frm_Huki", &frm_Main::mnu_Huki, 5085, 4462},
                                           MenuDialog{"frm_Speed", &frm_Main::mnu_Speed, 5445, 3592},
                                           MenuDialog{"frm_Player", &frm_Main::mnu_Player, 5625, 4440},
                                           MenuDialog{"frm_Ver", &frm_Main::mnu_Ver, 5100, 4335}),
                         [](const ::testing::TestParamInfo<MenuDialog>& info) {
                             return std::string(info.param.form);
                         });

// The dialog copies the switches into its boxes when it opens and back when OK is pressed, then
// saves the record.
TEST(BalloonDialog, ShowsTheSwitchesAndOkStoresTheBoxes) {
    Table t;
    ConfRecord& c = t.h.ctx.ConfData;
    // The ones and zeros are mixed so that a box tied to the wrong switch is likely to show.
    c.HukiDraw = 1, c.HukiRev = 0, c.HukiSkip = 1, c.HukiCol = 0;
    c.HukiColDraw = 0, c.HukiReach = 1, c.HukiWin = 0, c.HukiErr = 1;
    std::array<int, 8> shown{};
    t.h.OnModal("frm_Huki", [&](forms::Form& f) {
        auto& d = static_cast<frm_Huki&>(f);
        shown = {d.chk_Draw.Value(),    d.chk_Rev.Value(),   d.chk_Skip.Value(), d.chk_Col.Value(),
                 d.chk_ColDraw.Value(), d.chk_Reach.Value(), d.chk_Win.Value(),  d.chk_Err.Value()};
        // One box is turned off and one on, so both directions of the copy are covered; the other
        // six must come through unchanged.
        d.chk_Draw.RaiseClick();
        d.chk_Rev.RaiseClick();
        d.cmd_Ok.RaiseClick();
    });
    t.h.main->mnu_Huki.RaiseClick();
    EXPECT_EQ(shown, (std::array<int, 8>{1, 0, 1, 0, 0, 1, 0, 1}));
    EXPECT_EQ(c.HukiDraw, 0);
    EXPECT_EQ(c.HukiRev, 1);
    // Eight two-byte numbers, low byte first, in the order of `shown`: the two clicks turn 1, 0,
    // 1, 0, 0, 1, 0, 1 into 0, 1, 1, 0, 0, 1, 0, 1.
    EXPECT_EQ(t.Stored(86, 16), Hex("00 00 01 00 01 00 00 00 00 00 01 00 00 00 01 00"));
}

// The two frames hold separate groups of option buttons, so a choice in one must leave the other
// alone.
TEST(SpeedDialog, ShowsTheRecordAndOkStoresBothGroupsIndependently) {
    Table t;
    ConfRecord& c = t.h.ctx.ConfData;
    c.DispYama = 0;
    c.OptComp = {-1, -1, 0};  // two chosen cells: the higher one shows
    c.OptHuki = {0, 0, 0};    // none chosen: no button shows
    int yama = -1;
    std::array<int, 3> comp{}, huki{};
    t.h.OnModal("frm_Speed", [&](forms::Form& f) {
        auto& d = static_cast<frm_Speed&>(f);
        yama = d.chk_Yama.Value();
        for (int i = 0; i < 3; ++i) comp[i] = d.opt_Comp(i).Value(), huki[i] = d.opt_Huki(i).Value();
        // Clicks in the second group alone; the first must still show its middle button when OK
        // stores both.
        d.opt_Huki(2).RaiseClick();
        d.cmd_Ok.RaiseClick();
    });
    t.h.main->mnu_Speed.RaiseClick();
    EXPECT_EQ(yama, 0);
    EXPECT_EQ(comp, (std::array<int, 3>{0, -1, 0}));
    EXPECT_EQ(huki, (std::array<int, 3>{0, 0, 0}));
    // OK stores what the buttons show, not what the record held, so the double choice {-1, -1, 0}
    // is reduced to {0, -1, 0}.
    EXPECT_EQ(c.OptComp, (std::array<int, 3>{0, -1, 0}));
    EXPECT_EQ(c.OptHuki, (std::array<int, 3>{0, 0, -1}));
    // DispYama, OptComp, OptHuki
    EXPECT_EQ(t.Stored(104, 14), Hex("00 00  00 00 FF FF 00 00  00 00 00 00 FF FF"));
}

// `cells` is the live record before the dialog opens and `shown` what the buttons make of it
// before any click. `stored` is `after` written as two-byte numbers.
struct DrawCase {
    std::array<int, 4> cells;
    int click;  // the button the person chooses, -1 none
    std::array<int, 4> shown;
    std::array<int, 4> after;  // the live cells after OK
    const char* stored;
};

class DrawDialog : public ::testing::TestWithParam<DrawCase> {};

// Builds frm_Draw directly, without a menu, and follows one choice from the live cells through the
// buttons into the file and back.
TEST_P(DrawDialog, ShowsTheCellsAndOkStoresTheButtonsInThisUsersRecord) {
    const DrawCase p = GetParam();
    Table t;
    t.h.ctx.ConfData.OptDraw = p.cells;
    t.h.ctx.ConfData.HukiWin = 0;  // not saved: OK reads the stored record back
    std::array<int, 4> shown{};
    bool focusOnOk = false;
    int left = 0, top = 0;
    t.h.OnModal("frm_Draw", [&](forms::Form& f) {
        auto& d = static_cast<frm_Draw&>(f);
        for (int i = 0; i < 4; ++i) shown[i] = d.opt_Draw(i).Value();
        // cmd_Ok comes first in the tab order, so it should have the focus even when an option
        // button is chosen.
        focusOnOk = d.ActiveControl() == &d.cmd_Ok;
        left = d.Left(), top = d.Top();
        if (p.click >= 0) d.opt_Draw(p.click).RaiseClick();
        d.cmd_Ok.RaiseClick();
    });
    frm_Draw dialog(t.h.ctx, *t.h.main);
    dialog.ShowModal();
    // ShowModal must leave the dialog unloaded, not just hidden.
    EXPECT_FALSE(dialog.Loaded());
    EXPECT_EQ(shown, p.shown);
    EXPECT_TRUE(focusOnOk);
    // Centred like the menu dialogs: 3795 + (7770 - 2490) / 2 = 6435, and below 2370 + (6780 -
    // 2160) / 2 = 4680.
    EXPECT_EQ(left, 6435);
    EXPECT_EQ(top, 4680);
    // Four two-byte cells at offsets 78 to 85, directly before the balloon switches at 86.
    EXPECT_EQ(t.Stored(78, 8), Hex(p.stored));
    EXPECT_EQ(t.h.ctx.ConfData.OptDraw, p.after);
    // The 0 set above lived in memory alone. OK writes the draw cells into the stored record and
    // loads that record again, which brings back the stored 1.
    EXPECT_EQ(t.h.ctx.ConfData.HukiWin, 1);
    EXPECT_EQ(t.h.ctx.table.DialogOn, 0);
}

// The cases are OK without a click, a changed choice, two chosen cells of which the higher one
// stays, and no choice at all, which OK stores as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawDialog,
    ::testing::Values(DrawCase{{0, 0, -1, 0}, -1, {0, 0, -1, 0}, {0, 0, -1, 0}, "00 00 00 00 FF FF 00 00"},
                      DrawCase{{0, 0, -1, 0}, 0, {0, 0, -1, 0}, {-1, 0, 0, 0}, "FF FF 00 00 00 00 00 00"},
                      DrawCase{{-1, -1, 0, 0}, -1, {0, -1, 0, 0}, {0, -1, 0, 0}, "00 00 FF FF 00 00 00 00"},
                      DrawCase{{0, 0, 0, 0}, -1, {0, 0, 0, 0}, {0, 0, 0, 0}, "00 00 00 00 00 00 00 00"}));

// The switch has no dialog and no OK: each click must reach the mark, the live record and the file
// at once. A set mark is stored as -1, which is FF FF, and a cleared one as 0.
TEST(ManualSwitch, EachClickTurnsTheMarkOverAndSaves) {
    Table t;
    frm_Main& m = *t.h.main;
    // The expectations below alternate from a set mark, so the test stops if the game starts with
    // another state.
    ASSERT_TRUE(m.mnu_Auto.Checked());
    m.mnu_Auto.RaiseClick();
    EXPECT_FALSE(m.mnu_Auto.Checked());
    EXPECT_EQ(t.h.ctx.ConfData.Manual, 0);
    EXPECT_EQ(t.Stored(102, 2), Hex("00 00"));
    m.mnu_Auto.RaiseClick();
    EXPECT_TRUE(m.mnu_Auto.Checked());
    EXPECT_EQ(t.h.ctx.ConfData.Manual, -1);
    EXPECT_EQ(t.Stored(102, 2), Hex("FF FF"));
}

// The dialog's three boxes fill seats 2 to 4, so txt_PlayerName1 ends up in Name2. Each name must
// reach the game record, the display record and the file.
TEST(OpponentsDialog, EnterMovesOnAndOkSeatsTheNamesEmptiedBoxesGettingTheDefaults) {
    Table t;
    ConfRecord& c = t.h.ctx.ConfData;
    c.CompName1 = Pad(u"みけ");
    c.CompName2 = Pad(u"たま");
    c.CompName3 = Pad(u"ぽち");
    std::array<std::u16string, 3> shown, typed;
    std::array<bool, 4> focus{};
    t.h.OnModal("frm_Player", [&](forms::Form& f) {
        auto& d = static_cast<frm_Player&>(f);
        shown = {d.txt_PlayerName1.Text(), d.txt_PlayerName2.Text(), d.txt_PlayerName3.Text()};
        focus[0] = d.ActiveControl() == &d.txt_PlayerName1;
        // Empties the box first, so that the typed text replaces the offered name.
        d.txt_PlayerName1.TextEditedByUser(u"");
        // The "\r" is Enter: it moves the focus to the next box and must not become part of the
        // text.
        d.txt_PlayerName1.Type(u"  ab\r");
        focus[1] = d.ActiveControl() == &d.txt_PlayerName2;
        d.txt_PlayerName2.TextEditedByUser(u"");
        d.txt_PlayerName2.Type(u"\r");
        focus[2] = d.ActiveControl() == &d.txt_PlayerName3;
        // Two full-width blanks count as an empty name just as no text does, so this seat gets its
        // default too.
        d.txt_PlayerName3.TextEditedByUser(u"　　");
        d.txt_PlayerName3.Type(u"\r");
        focus[3] = d.ActiveControl() == &d.cmd_Ok;
        // Taken before OK, which shows that Enter leaves blank boxes as they are and that the
        // defaults come in with OK.
        typed = {d.txt_PlayerName1.Text(), d.txt_PlayerName2.Text(), d.txt_PlayerName3.Text()};
        d.cmd_Ok.RaiseClick();
    });
    t.h.main->mnu_Player.RaiseClick();
    EXPECT_EQ(shown, (std::array<std::u16string, 3>{u"みけ", u"たま", u"ぽち"}));
    EXPECT_EQ(focus, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(typed, (std::array<std::u16string, 3>{u"  ab", u"", u"　　"}));

    const GameRecord& g = t.h.ctx.GameData;
    EXPECT_EQ(g.Name2, Pad(u"  ab"));
    EXPECT_EQ(g.Name3, Pad(u"そらの旅人"));
    EXPECT_EQ(g.Name4, Pad(u"ぽんきち"));
    EXPECT_EQ(t.h.ctx.DisplayData.Name2, Pad(u"  ab"));
    EXPECT_EQ(t.h.ctx.DisplayData.Name4, Pad(u"ぽんきち"));
    EXPECT_EQ(c.CompName2, Pad(u"そらの旅人"));
    // Three name fields of 14 bytes each. The Japanese characters take two bytes in Shift-JIS, so
    // the five of the second name fill 10 bytes and 4 blanks follow; in memory the same field is
    // padded to 14 characters.
    EXPECT_EQ(t.Stored(36, 42), Hex("20 20 61 62 20 20 20 20 20 20 20 20 20 20 "
                                    "82 BB 82 E7 82 CC 97 B7 90 6C 20 20 20 20 "
                                    "82 DB 82 F1 82 AB 82 BF 20 20 20 20 20 20"));
}

TEST(OpponentsDialog, OkWithoutAChangeSeatsTheStoredNamesBeforeTheFirstGame) {
    Table t;
    // The seats are still blank before the first game, so the names found below must have come
    // from this OK.
    ASSERT_EQ(t.h.ctx.GameData.Name3, Pad(u" "));
    t.h.OnModal("frm_Player", [](forms::Form& f) { static_cast<frm_Player&>(f).cmd_Ok.RaiseClick(); });
    t.h.main->mnu_Player.RaiseClick();
    EXPECT_EQ(t.h.ctx.GameData.Name2, Pad(u"ぷるみんご"));
    EXPECT_EQ(t.h.ctx.DisplayData.Name3, Pad(u"そらの旅人"));
    // The seat names reach the table as soon as the dialog has closed.
    frm_Main& m = *t.h.main;
    // The labels count from 0 and the names from 1, so lbl_Name(2) shows Name3.
    EXPECT_TRUE(m.lbl_Name(2).Visible());
    EXPECT_EQ(TrimSpace(m.lbl_Name(2).Caption()), u"そらの旅人");
    EXPECT_EQ(TrimSpace(m.lbl_Name(0).Caption()), u"taro");
    EXPECT_EQ(t.Stored(36, 14), Hex("82 D5 82 E9 82 DD 82 F1 82 B2 20 20 20 20"));
}

// `minor` is the middle part of the version, so 10 gives "Ver2.10.0". `legalNotice` goes in as it
// stands and `notice` is what should be left of it after trimming.
struct VersionCase {
    int minor;
    std::u16string legalNotice;
    std::u16string line, notice;
};

class VersionDialog : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionDialog, ShowsTheIconTheVersionLineAndTheTrimmedNotice) {
    const VersionCase& p = GetParam();
    Table t;
    t.h.ctx.table.VerMinor = p.minor;
    t.h.ctx.app.legalNotice = p.legalNotice;
    std::u16string line, notice;
    forms::Picture icon = forms::NoPicture;
    t.h.OnModal("frm_Ver", [&](forms::Form& f) {
        auto& d = static_cast<frm_Ver&>(f);
        line = d.lbl_Ver.Caption();
        notice = d.lbl_Copyright.Caption();
        icon = d.Image1.Picture();
        d.cmd_Ok.RaiseClick();
    });
    t.h.main->mnu_Ver.RaiseClick();
    EXPECT_EQ(line, p.line);
    EXPECT_EQ(notice, p.notice);
    // Checked apart from the comparison below, which would also hold if neither the dialog nor the
    // main window had a picture.
    EXPECT_NE(icon, forms::NoPicture);
    EXPECT_EQ(icon, t.h.main->Pictures().icon);
}

// The second notice ends in a blank, a full-width blank and a NUL, all of which must go. The NUL
// is appended separately, because a string built from a plain literal stops at the first one.
INSTANTIATE_TEST_SUITE_P(Cases, VersionDialog,
                         ::testing::Values(VersionCase{0, u"Test build", u"カードゲーム Ｖｅｋ Ver2.0.0",
                                                       u"Test build"},
                                           VersionCase{10, std::u16string(u"(C) Vek  　") + u'\0',
                                                       u"カードゲーム Ｖｅｋ Ver2.10.0", u"(C) Vek"},
                                           VersionCase{0, u"", u"カードゲーム Ｖｅｋ Ver2.0.0", u""}));

// F1 and "目次(&C)" hand Vek32.hlp in the program folder to the viewer; when
// there is no document or nothing takes it, a short box says so. Neither
// touches DialogOn.
enum class HelpDocument { None, File, Folder };
// None leaves openHelp empty, Refuses makes it return false, and Takes makes it return true.
enum class HelpViewer { None, Refuses, Takes };
struct HelpCase {
    const char* what;
    HelpDocument document;
    HelpViewer viewer;
    bool handedOver;            // the viewer was asked
    const char16_t* box;        // nullptr: no box
};

class Help : public ::testing::TestWithParam<HelpCase> {};

// Asks for help by F1 and by the menu, with DialogOn at 0 and at 1, so each case makes four
// requests.
TEST_P(Help, F1AndTheMenuOpenTheDocumentOrSayWhyNot) {
    const HelpCase c = GetParam();
    Table t;
    std::vector<int> dialogOnInBox;
    // Notes DialogOn at the moment a box is up, which the checks after the call could not see.
    t.h.backend.onMessageBox = [&](const forms::MessageBoxRequest&) {
        dialogOnInBox.push_back(t.h.ctx.table.DialogOn);
        return forms::msgbox::Ok;
    };
    if (c.document == HelpDocument::File) t.h.folder.Write("Vek32.hlp", Hex("3F 5F 03 00"));
    // A folder of that name must count as a missing document, so testing that the path exists is
    // not enough.
    if (c.document == HelpDocument::Folder) std::filesystem::create_directory(t.h.folder / "Vek32.hlp");
    std::vector<std::filesystem::path> asked;
    if (c.viewer != HelpViewer::None)
        t.h.ctx.openHelp = [&](const std::filesystem::path& p) {
            asked.push_back(p);
            return c.viewer == HelpViewer::Takes;
        };
    else
        t.h.ctx.openHelp = nullptr;
    // Marks where this test's boxes begin, so that earlier ones are left out of the count.
    const std::size_t boxesBefore = t.h.backend.messageBoxes.size();

    for (int dialogOn : {0, 1}) {
        t.h.ctx.table.DialogOn = dialogOn;
        EXPECT_TRUE(t.h.main->RaiseKeyDown(forms::keys::F1));
        t.h.main->mnu_Mokuji.RaiseClick();
        EXPECT_EQ(t.h.ctx.table.DialogOn, dialogOn);
    }

    EXPECT_EQ(asked.size(), c.handedOver ? 4u : 0u);
    for (const auto& p : asked) EXPECT_EQ(p, t.h.folder.Path() / "Vek32.hlp");
    const std::vector<forms::MessageBoxRequest> boxes(t.h.backend.messageBoxes.begin() + boxesBefore,
                                                      t.h.backend.messageBoxes.end());
    if (!c.box) {
        EXPECT_TRUE(boxes.empty());
        return;
    }
    ASSERT_EQ(boxes.size(), 4u);
    // Two requests for each value of DialogOn, in the order of the loop.
    EXPECT_EQ(dialogOnInBox, (std::vector<int>{0, 0, 1, 1}));
    for (const auto& box : boxes) {
        EXPECT_EQ(box.prompt, c.box);
        EXPECT_EQ(box.title, u"Vek");
        EXPECT_EQ(box.style, 48);  // the exclamation mark
        EXPECT_EQ(box.owner, t.h.main.get());
    }
}

// The document is looked for before the viewer is asked: without a file, `handedOver` is false
// although the viewer would take it. A missing viewer and a refusing one give the same text and
// differ just in whether the viewer was asked.
INSTANTIATE_TEST_SUITE_P(
    Cases, Help,
    ::testing::Values(
        HelpCase{"Opened", HelpDocument::File, HelpViewer::Takes, true, nullptr},
        HelpCase{"Missing", HelpDocument::None, HelpViewer::Takes, false, u"ヘルプファイル(Vek32.hlp)が見つかりません。"},
        HelpCase{"FolderInItsPlace", HelpDocument::Folder, HelpViewer::Takes, false,
                 u"ヘルプファイル(Vek32.hlp)が見つかりません。"},
        HelpCase{"NoViewer", HelpDocument::File, HelpViewer::None, false,
                 u"ヘルプファイル(Vek32.hlp)を開くプログラムがありません。"},
        HelpCase{"ViewerRefuses", HelpDocument::File, HelpViewer::Refuses, true,
                 u"ヘルプファイル(Vek32.hlp)を開くプログラムがありません。"}),
    [](const ::testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace vek::testing
