/*
 * Checks the message balloons of the main window: which text appears at which player's place, for
 * how long, and when none appears. DisplayMess does not return until its balloon is hidden again,
 * and it runs the pump's events while it waits. A test that wants to see a balloon must therefore
 * post its look before the call, or have a BalloonLog watching. Time is read from the same pump
 * before and after the call, so a balloon that is not shown can be told by a clock that has not
 * moved.
 */
#include <gtest/gtest.h>

#include "tests/support/BalloonLog.h"
#include "tests/support/Harness.h"

namespace vek {
namespace {

using testing::BalloonLog;
using testing::Harness;
using testing::SeenBalloon;

// The table after start-up, before the first activation: default settings
// (every balloon on, the middle speed).
struct Table {
    // Must stay declared before m: members are initialised in this order, and m refers to the
    // window that Load creates inside h.
    Harness h;
    frm_Main& m;
    Table() : m(Load(h)) {}
    // Static because it runs while Table is still being built. The harness owns the window; the
    // reference returned is good for as long as h.main is not replaced.
    static frm_Main& Load(Harness& h) {
        h.main = std::make_unique<frm_Main>(h.ctx);
        h.main->Load();
        return *h.main;
    }
    // Counts ovals and labels together, so one balloon on show gives 2 and only 0 means that both
    // parts are hidden everywhere.
    int VisibleOvals() const {
        int n = 0;
        for (int k = 0; k < 4; ++k) n += m.shp_Mess(k).Visible() + m.lbl_MessAt(k).Visible();
        return n;
    }
};

struct MessCase {
    int mno;
    int player;
    const char16_t* text;
};

class BalloonText : public ::testing::TestWithParam<MessCase> {};

TEST_P(BalloonText, ShowsAtThePlayersPlaceForTheDisplayTimeThenHides) {
    const MessCase c = GetParam();
    Table t;
    // Players count from 1, the ovals and labels from 0.
    const int place = c.player - 1;
    bool looked = false;
    // Posted before the call, since the balloon is gone once DisplayMess returns. The 0.1 falls
    // well inside the 0.5 seconds of the middle speed.
    t.h.pump.PostAt(0.1, [&] {
        looked = true;
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(t.m.shp_Mess(k).Visible(), k == place) << k;
            EXPECT_EQ(t.m.lbl_MessAt(k).Visible(), k == place) << k;
            EXPECT_EQ(t.m.lbl_MessAt(k).Caption(), c.text) << k;  // every label takes the text
        }
    });
    const double start = t.h.pump.Monotonic();
    t.m.DisplayMess(c.player, c.mno);
    // Without this the test would pass even if the posted look had never run.
    EXPECT_TRUE(looked);
    EXPECT_NEAR(t.h.pump.Monotonic() - start, 0.5, 0.01);
    EXPECT_EQ(t.VisibleOvals(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryMessage, BalloonText,
                         ::testing::Values(MessCase{1, 2, u"ひけ!!"}, MessCase{2, 3, u"逆まわり!!"},
                                           MessCase{3, 4, u"じゃ～んぷ!!"}, MessCase{4, 1, u"ちぇ～んじ!!"},
                                           MessCase{5, 2, u"おみま～い!!"}, MessCase{6, 3, u"あと１枚!!"},
                                           MessCase{7, 4, u"あがり!!"}, MessCase{8, 3, u"ちがいまっせ!!"}));

TEST(BalloonText, TextsAreTheExactCodeUnits) {
    // The tildes are U+FF5E and the one is U+FF11, not their ASCII look-alikes.
    Table t;
    // The tilde is checked on label 3, the balloon's own place for player 4. The digit below is
    // read from label 0, which is hidden but takes the text too.
    t.m.DisplayMess(4, MessSkip);
    EXPECT_EQ(t.m.lbl_MessAt(3).Caption(),
              (std::u16string{0x3058, 0x3083, 0xFF5E, 0x3093, 0x3077, u'!', u'!'}));
    t.m.DisplayMess(4, MessReach);
    EXPECT_EQ(t.m.lbl_MessAt(0).Caption(), (std::u16string{0x3042, 0x3068, 0xFF11, 0x679A, u'!', u'!'}));
}

struct SwitchCase {
    int mno;
    // A pointer to the member of ConfRecord that switches this message, so one test body can serve
    // all eight switches.
    int ConfRecord::*switchOn;
};

class BalloonSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(BalloonSwitch, OnlyTheValueOneShowsTheBalloon) {
    const SwitchCase c = GetParam();
    // Only 1 means on. Other values that are not zero, such as 2 and -1, must switch the balloon
    // off just as 0 does.
    for (int value : {0, 2, -1}) {
        // A fresh table for each value, so the captions and the clock start anew.
        Table t;
        t.h.ctx.ConfData.*c.switchOn = value;
        // A mark that shows whether a label was touched: a switched-off balloon must leave even
        // the hidden captions alone.
        for (int k = 0; k < 4; ++k) t.m.lbl_MessAt(k).SetCaption(u"before");
        const double start = t.h.pump.Monotonic();
        BalloonLog log(t.h.pump, t.m);
        t.m.DisplayMess(2, c.mno);
        EXPECT_EQ(t.h.pump.Monotonic(), start) << value;  // no time passes
        EXPECT_TRUE(log.Seen().empty()) << value;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(t.m.lbl_MessAt(k).Caption(), u"before");
        // The other seven messages are not switched by this member.
        for (int other = 1; other <= 8; ++other) {
            // The message under test is left out because its switch is off; each other one must
            // still take time, which shows that the switch reaches its own message only.
            if (other == c.mno) continue;
            const double before = t.h.pump.Monotonic();
            t.m.DisplayMess(2, other);
            EXPECT_GT(t.h.pump.Monotonic(), before) << "message " << other;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    EverySwitch, BalloonSwitch,
    ::testing::Values(SwitchCase{1, &ConfRecord::HukiDraw}, SwitchCase{2, &ConfRecord::HukiRev},
                      SwitchCase{3, &ConfRecord::HukiSkip}, SwitchCase{4, &ConfRecord::HukiCol},
                      SwitchCase{5, &ConfRecord::HukiColDraw}, SwitchCase{6, &ConfRecord::HukiReach},
                      SwitchCase{7, &ConfRecord::HukiWin}, SwitchCase{8, &ConfRecord::HukiErr}));

struct SpeedCase {
    // The three speed choices, slow to fast; -1 marks the chosen cell.
    std::array<int, 3> optHuki;
    double seconds;
};

class BalloonTime : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(BalloonTime, TheFirstChosenCellGivesTheTime) {
    const SpeedCase c = GetParam();
    Table t;
    t.h.ctx.ConfData.OptHuki = c.optHuki;
    const double start = t.h.pump.Monotonic();
    t.m.DisplayMess(1, MessWin);
    EXPECT_NEAR(t.h.pump.Monotonic() - start, c.seconds, 0.01);
}

// The first cell holding -1 decides: {-1, -1, 0} gives 0.9, not 0.5. With none chosen the time is
// 0.2, and 1 does not count as chosen, so {1, 1, 1} gives 0.2 as well.
INSTANTIATE_TEST_SUITE_P(Speeds, BalloonTime,
                         ::testing::Values(SpeedCase{{-1, 0, 0}, 0.9}, SpeedCase{{0, -1, 0}, 0.5},
                                           SpeedCase{{0, 0, -1}, 0.2}, SpeedCase{{0, 0, 0}, 0.2},
                                           SpeedCase{{-1, -1, 0}, 0.9}, SpeedCase{{1, 1, 1}, 0.2}));

TEST(Balloons, EventsRunDuringTheWait) {
    Table t;
    bool clicked = false;
    // Falls inside the 0.5 seconds of the balloon, so it can have run by the time the call returns
    // only if the wait lets events through.
    t.h.pump.PostAt(0.2, [&] { clicked = true; });
    t.m.DisplayMess(1, MessDraw);
    EXPECT_TRUE(clicked);
}

TEST(Balloons, ACallInsideTheWaitReplacesTheBalloonAndAllEndHidden) {
    Table t;
    BalloonLog log(t.h.pump, t.m);
    // Runs while the first balloon is still up, so one DisplayMess is nested in another. The log
    // must show player 1's balloon and then player 3's, never both at once, and the outer call
    // must leave nothing visible when it finishes.
    t.h.pump.PostAt(0.2, [&] { t.m.DisplayMess(3, MessErr); });
    t.m.DisplayMess(1, MessColDraw);
    EXPECT_EQ(log.Seen(), (std::vector<SeenBalloon>{{0, u"おみま～い!!"}, {2, u"ちがいまっせ!!"}}))
        << testing::Describe(log.Seen());
    EXPECT_FALSE(log.Faulty());
    EXPECT_EQ(t.VisibleOvals(), 0);
}

TEST(Balloons, NumbersNoCallerPassesShowNothing) {
    Table t;
    // The first four pairs break one bound at a time, player 0 and 5, then message 0 and 9, so
    // each check is tested on its own.
    for (auto [p, mno] : {std::pair{0, 1}, {5, 1}, {1, 0}, {1, 9}, {-1, -1}}) {
        const double start = t.h.pump.Monotonic();
        t.m.DisplayMess(p, mno);
        EXPECT_EQ(t.h.pump.Monotonic(), start) << p << "," << mno;
        EXPECT_EQ(t.VisibleOvals(), 0);
    }
}

TEST(Balloons, AllSwitchesOffCostNoTime) {
    Table t;
    ConfRecord& c = t.h.ctx.ConfData;
    c.HukiDraw = c.HukiRev = c.HukiSkip = c.HukiCol = 0;
    c.HukiColDraw = c.HukiReach = c.HukiWin = c.HukiErr = 0;
    const double start = t.h.pump.Monotonic();
    // 1 + mno % 4 runs through players 2, 3, 4, 1 and round again, so each place gets two of the
    // eight messages.
    for (int mno = 1; mno <= 8; ++mno) t.m.DisplayMess(1 + mno % 4, mno);
    EXPECT_EQ(t.h.pump.Monotonic(), start);
}

TEST(Balloons, EachTextKeepsItsPlaceAndCentresOnItsOwnOval) {
    struct PlaceCase {
        int left, top;  // of the label, twips
        int ovalLeft, ovalTop, ovalWidth;
    };
    // In the order of the players, 1 to 4. The second oval is narrower than the others, 1572
    // against 1692, so the widths cannot be replaced by one number.
    const PlaceCase places[4] = {{3720, 3960, 3240, 3600, 1692},
                                 {960, 2400, 600, 2040, 1572},
                                 {3720, 1320, 3240, 960, 1692},
                                 {5640, 2400, 5160, 2040, 1692}};
    Table t;
    for (int k = 0; k < 4; ++k) {
        forms::Label& text = t.m.lbl_MessAt(k);
        const forms::Shape& oval = t.m.shp_Mess(k);
        EXPECT_EQ(text.Left(), places[k].left) << k;
        EXPECT_EQ(text.Top(), places[k].top) << k;
        EXPECT_EQ(oval.Left(), places[k].ovalLeft) << k;
        EXPECT_EQ(oval.Top(), places[k].ovalTop) << k;
        EXPECT_EQ(oval.Width(), places[k].ovalWidth) << k;
        EXPECT_EQ(oval.Height(), 972) << k;
        EXPECT_EQ(text.GetAlignment(), forms::Alignment::Center) << k;
        EXPECT_TRUE(text.AutoSize()) << k;
        // Compares addresses: the label must be tied to the oval of its own place, not merely to
        // one of the same size.
        EXPECT_EQ(text.TextRoom(), &oval) << k;
    }
    // Showing a balloon moves nothing.
    t.m.DisplayMess(3, MessErr);
    // Index 2, the label of player 3, who has just had a balloon. Its text changed and the label
    // sizes itself, yet its corner must still be where the table above has it.
    EXPECT_EQ(t.m.lbl_Mess2.Left(), 3720);
    EXPECT_EQ(t.m.lbl_Mess2.Top(), 1320);
}

}  // namespace
}  // namespace vek
