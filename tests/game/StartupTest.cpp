/*
 * Takes the main form from loading to shutdown in a Harness with simulated screen, clock, files
 * and dialogs. The Startup and Table tests build the form and call Load themselves, so they see it
 * before its first activation. The other tests go through Start, which activates the window and so
 * needs an answer for the name dialog queued beforehand. Start is expected to yield no value,
 * while Run yields 0 once the program has ended.
 */
#include <gtest/gtest.h>

#include "tests/support/GameScript.h"

namespace vek {
namespace {

using testing::Harness;
using testing::HarnessOptions;

// Pads expected names to the fixed width of their field: a 3-character name in a 14-character
// field needs Blanks(11).
std::u16string Blanks(std::size_t n) { return std::u16string(n, u' '); }

TEST(Startup, BlankTableAndGreetingBeforeTheFirstActivation) {
    Harness h;
    h.main = std::make_unique<frm_Main>(h.ctx);
    h.main->Load();
    frm_Main& m = *h.main;
    EXPECT_EQ(m.lbl_Mess.Caption(), u"Vekへようこそ!!");
    EXPECT_FALSE(m.mnu_Player.Enabled());
    EXPECT_TRUE(m.mnu_Start.Enabled());
    EXPECT_TRUE(m.mnu_Auto.Checked());
    EXPECT_TRUE(m.KeyPreview());
    EXPECT_EQ(h.ctx.table.DispPlayer, -1);
    // Only the status bar shows.
    for (forms::Control* c : m.Controls()) {
        // Compared by address, because elements of a control array are told apart by index; the
        // failure text prints both.
        const bool statusBar = c == &m.Picture1 || c == &m.lbl_Mess;
        EXPECT_EQ(c->Visible(), statusBar) << c->Name() << "(" << c->Index() << ")";
    }
    // 6 characters, one NUL and 14 blanks make the 21 of the field. The NUL comes from a counted
    // constructor because a plain literal converted to a string would stop at it.
    EXPECT_EQ(h.ctx.table.UserName, u"tester" + std::u16string(1, u'\0') + Blanks(14));
    EXPECT_EQ(h.ctx.table.UserConf, 1);
    EXPECT_EQ(h.ctx.table.VerMajor, 2);
    EXPECT_EQ(h.ModalCount("frm_Name"), 0);
}

TEST(Startup, CentresTheWindowOnTheScreen) {
    Harness h;
    h.backend.screenWidth = 1000 * 15;
    h.backend.screenHeight = 300 * 15;  // smaller than the window
    h.main = std::make_unique<frm_Main>(h.ctx);
    h.main->Load();
    // The expected value uses the form's own size. In the vertical check the screen height is
    // 4500, so a taller window gets a negative Top instead of being held at 0.
    EXPECT_EQ(h.main->Left(), (1000 * 15 - h.main->Width()) / 2);
    EXPECT_LT(h.main->Top(), 0);
    EXPECT_EQ(h.main->Top(), (300 * 15 - h.main->Height()) / 2);
}

TEST(Startup, BlankUserNameUsesTheSharedRecord) {
    // With no user name the field is blank over its full 21 characters and UserConf is 0, against
    // 1 in the named case.
    Harness h(HarnessOptions{.userName = std::nullopt});
    h.main = std::make_unique<frm_Main>(h.ctx);
    h.main->Load();
    EXPECT_EQ(h.ctx.table.UserConf, 0);
    EXPECT_EQ(h.ctx.table.UserName, Blanks(21));
}

TEST(FirstActivation, AsksTheNameOnceAndSeatsThePlayer) {
    Harness h;
    // Must precede Start: the dialog opens during the first activation, and an unanswered one
    // throws.
    h.AnswerName(u"たろう");
    ASSERT_EQ(h.Start(), std::nullopt);
    frm_Main& m = *h.main;
    EXPECT_EQ(h.ModalCount("frm_Name"), 1);
    EXPECT_EQ(m.lbl_Mess.Caption(), u"ゲームを開始するには、F2を押して下さい。");
    EXPECT_TRUE(m.mnu_Auto.Checked());
    EXPECT_TRUE(m.mnu_Player.Enabled());
    EXPECT_TRUE(m.mnu_Start.Enabled());
    EXPECT_EQ(h.ctx.table.StartOk, 1);
    EXPECT_EQ(h.ctx.table.ActiveDone, 1);
    EXPECT_EQ(h.ctx.GameData.Phase, PhaseOpen);
    EXPECT_EQ(h.ctx.GameData.Name1, u"たろう" + Blanks(11));
    EXPECT_EQ(h.ctx.GameData.Name2, Blanks(14));
    EXPECT_EQ(h.ctx.GameData.Name4, Blanks(14));
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(m.lbl_Name(k).Visible());
        EXPECT_FALSE(m.lbl_Win(k).Visible());
    }
    // Activating the window again asks nothing.
    h.env.Activate(nullptr);
    // Focus went to no window first, so this is a fresh activation of the form and not a repeat
    // that could be ignored.
    h.env.Activate(&m);
    EXPECT_EQ(h.ModalCount("frm_Name"), 1);
}

TEST(FirstActivation, NamesAsTyped) {
    // Input made up of blanks, including the wide U+3000, counts as empty and gives the
    // 6-character default name plus 8 blanks. Leading blanks before other text are kept, and 14
    // letters fill the field without padding.
    const struct {
        std::u16string typed, name1;
    } cases[] = {
        {u"", u"ぎゃんぶら～" + Blanks(8)},
        {u"   ", u"ぎゃんぶら～" + Blanks(8)},
        {u"\u3000\u3000", u"ぎゃんぶら～" + Blanks(8)},
        {u"abcdefghijklmn", u"abcdefghijklmn"},
        {u"  lead", u"  lead" + Blanks(8)},
    };
    for (const auto& c : cases) {
        // A new Harness per case, since one program run asks for the name once.
        Harness h;
        h.AnswerName(c.typed);
        ASSERT_EQ(h.Start(), std::nullopt);
        EXPECT_EQ(h.ctx.GameData.Name1, c.name1);
    }
}

TEST(FirstActivation, ManualOffInTheStoredSettingsClearsTheCheckMark) {
    std::vector<std::uint8_t> file;
    {
        Harness first;
        first.AnswerName(u"x");
        ASSERT_EQ(first.Start(), std::nullopt);
        file = first.folder.Read("登録者.dat");
    }
    // Guards the fixed offset below: 117 + 102 = 219, and the setting is cleared through bytes 219
    // and 220. With another file size those bytes could belong to a different field.
    ASSERT_EQ(file.size(), 235u);
    // Manual of the user's record (offset 117 + 102) set to 0.
    file[219] = 0;
    file[220] = 0;
    Harness second;
    // The edited file has to be in the folder before Start, which loads the settings.
    second.folder.Write("登録者.dat", file);
    second.AnswerName(u"x");
    ASSERT_EQ(second.Start(), std::nullopt);
    EXPECT_FALSE(second.main->mnu_Auto.Checked());
}

TEST(FirstActivation, AnUnscriptedNameDialogFailsAtOnce) {
    Harness h;
    EXPECT_THROW(h.Start(), forms::UnscriptedWindow);
}

TEST(Shutdown, ExitEndsTheProgramAtOnce) {
    Harness h;
    h.AnswerName(u"x");
    ASSERT_EQ(h.Start(), std::nullopt);
    // Taken after Start, so the comparison covers what the exit itself writes and not what
    // start-up wrote.
    const auto before = h.folder.Read("登録者.dat");
    EXPECT_EQ(h.Run([&] { h.main->mnu_Exit.RaiseClick(); }), 0);
    EXPECT_EQ(h.folder.Read("登録者.dat"), before);
}

TEST(Shutdown, ClosingInTheMiddleOfAComputersTurnLosesTheGame) {
    Harness h;
    h.AnswerName(u"x");
    ASSERT_EQ(h.Start(), std::nullopt);
    // The answers for the draw and the person's clicks are in place before F2 starts the game, so
    // the round can reach a computer's turn unattended.
    testing::AnswerDraw(h);
    testing::ScriptedPerson person(h);
    person.Start();
    testing::PressF2(h);
    h.ctx.ConfData.OptComp = {-1, 0, 0};  // slow: 0.9 s of thinking
    const auto settings = h.folder.Read("登録者.dat");
    frm_Main& m = *h.main;
    // The window closes 0.1 s into the first computer's turn, while the tick waits.
    GameRecord during;
    bool closing = false;
    auto engine = m.tim_Game.OnTimer;
    // Wraps the form's own timer handler. On the first tick of a computer's turn it saves the
    // record and posts the close, then runs the real handler, whose 0.9 s wait lets the close at
    // 0.1 s arrive in the middle of the move.
    m.tim_Game.OnTimer = [&] {
        if (!closing && h.ctx.GameData.GamePlayer != 1) {
            closing = true;
            during = h.ctx.GameData;
            h.pump.PostAt(0.1, [&] { m.Unload(); });
        }
        engine();
    };
    // 60 s is an upper limit; the unload ends the run early with 0.
    EXPECT_EQ(h.Run([&] { h.pump.Advance(60); }), 0);
    ASSERT_TRUE(closing);
    // The interrupted move never finished; nothing was asked and nothing written.
    EXPECT_TRUE(h.ctx.GameData == during);
    EXPECT_TRUE(h.backend.messageBoxes.empty());
    EXPECT_EQ(h.folder.Read("登録者.dat"), settings);
    EXPECT_FALSE(h.folder.Exists("成績表.dat"));
}

TEST(Table, PlacesOfCardsAndTheirStacking) {
    Harness h;
    h.main = std::make_unique<frm_Main>(h.ctx);
    h.main->Load();
    frm_Main& m = *h.main;
    // The person's 14th card starts the second row, 360 twips below the first.
    EXPECT_EQ(m.img_Card0(13).Left(), m.img_Card0(0).Left());
    EXPECT_EQ(m.img_Card0(13).Top(), m.img_Card0(0).Top() + 360);
    // Image 51 is 3 * 13 + 12, so it sits in row 3 at position 12.
    EXPECT_EQ(m.img_Card0(51).Left(), 1080 + 360 * 12);
    EXPECT_EQ(m.img_Card0(51).Top(), 4080 + 360 * 3);
    // An opponent's 11th card opens a second column 200 twips further out.
    EXPECT_EQ(m.img_Card1(10).Left(), -200);
    EXPECT_EQ(m.img_Card1(10).Top(), m.img_Card1(0).Top());
    EXPECT_EQ(m.img_Card2(10).Top(), -200);
    EXPECT_EQ(m.img_Card2(10).Left(), 2400);
    EXPECT_EQ(m.img_Card3(10).Left(), 6680);
    // Image 51 is 5 * 10 + 1: column 5 gives 5 * 200 outwards and row 1 gives 240 down.
    EXPECT_EQ(m.img_Card3(51).Left(), 6480 + 5 * 200);
    EXPECT_EQ(m.img_Card3(51).Top(), 960 + 240);
    // Created images copy image 0's picture and size, and start hidden.
    EXPECT_EQ(m.img_Card2(30).Picture(), m.Pictures().card[54]);
    EXPECT_EQ(m.img_Card2(30).Width(), 1080);

    // Position in the form's control list, which stands for the stacking order. A control missing
    // from the list would yield the list's size, so the last check below would fail for it.
    auto order = [&](const forms::Control& c) {
        const auto& all = m.Controls();
        return std::find(all.begin(), all.end(), &c) - all.begin();
    };
    EXPECT_LT(order(m.lbl_Name0), order(m.img_Card0(0)));
    EXPECT_LT(order(m.img_Card1(10)), order(m.img_Card1(11)));
    EXPECT_LT(order(m.img_Card3(51)), order(m.img_Yama));
    EXPECT_LT(order(m.img_Yama), order(m.img_Leave));
    EXPECT_LT(order(m.img_Leave), order(m.shp_Mess0));
    EXPECT_LT(order(m.shp_Mess3), order(m.lbl_Mess0));
    EXPECT_LT(order(m.lbl_Mess3), order(m.lin_Think0));
    EXPECT_EQ(order(m.lin_Think3), static_cast<long>(m.Controls().size()) - 1);
}

}  // namespace
}  // namespace vek
