#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tests/support/BalloonLog.h"
#include "tests/support/Harness.h"
#include "tests/support/PlayerMovesTable.h"

// A player who lays a wild card as their second-last card hears of their last
// card at the next redraw, after a ColorDraw as after a Color: its penalty's
// draws have cleared LeaveOn by then.
namespace vek {
namespace {

using testing::BalloonLog;
using testing::Harness;
using testing::LaidTable;
using testing::SeenBalloon;
using V = std::vector<int>;

constexpr int Blue5 = 9, Red7 = 63, Color = 100, ColorDraw = 104;

struct LastCardCase {
    const char* what;
    int player;  // 1 the person, else a computer
    int wild;
    std::vector<SeenBalloon> atTheMove;    // while the card is laid
    std::vector<SeenBalloon> atTheRedraw;  // at the redraw of the next tick
};

void PrintTo(const LastCardCase& c, std::ostream* os) { *os << c.what; }

class LastCardAfterAWildCard : public ::testing::TestWithParam<LastCardCase> {};

TEST_P(LastCardAfterAWildCard, IsAnnouncedAtTheNextRedrawOnly) {
    const LastCardCase& c = GetParam();
    Harness h;
    frm_Main& m = testing::LoadTable(h);
    LaidTable laid;
    laid.tableCard = Blue5;
    laid.leaveCol = 0;
    laid.gamePlayer = c.player;
    laid.hands = {V{85}, V{86}, V{87}, V{88}};
    laid.hands[c.player - 1] = {Red7, c.wild};
    laid.pile = {2, 3, 4, 6, 7, 8};
    testing::Lay(m, laid);
    TableState& t = h.ctx.table;
    GameRecord& g = h.ctx.GameData;
    BalloonLog log(h.pump, m);

    if (c.player == 1) {
        t.CardClick = t.YamaClick = 1;
        m.img_Card0_Click(1);  // the wild card, after red 7
        m.lbl_Color_Click(2);
    } else {
        m.CompThink();
    }
    ASSERT_EQ(g.CardOwner[c.wild], OwnerLeave);
    EXPECT_EQ(log.Seen(), c.atTheMove) << testing::Describe(log.Seen());

    // The tick after the move redraws the table; its timer takes no part here.
    m.tim_Game.SetInterval(0);
    const std::size_t before = log.Seen().size();
    m.DisplayTable();
    const std::vector<SeenBalloon> redraw(log.Seen().begin() + static_cast<std::ptrdiff_t>(before),
                                          log.Seen().end());
    EXPECT_EQ(redraw, c.atTheRedraw) << testing::Describe(redraw);

    // The next player draws and keeps the card: the wild card stays on the
    // table, and nothing is announced again.
    g.LeaveOn = 0;
    const std::size_t afterRedraw = log.Seen().size();
    const double start = h.pump.Monotonic();
    m.DisplayTable();
    EXPECT_EQ(h.pump.Monotonic(), start);  // no balloon held the redraw up
    EXPECT_EQ(log.Seen().size(), afterRedraw) << testing::Describe(log.Seen());
    EXPECT_FALSE(log.Faulty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LastCardAfterAWildCard,
    ::testing::Values(
        LastCardCase{"PersonColor", 1, Color, {}, {{0, u"ちぇ～んじ!!"}, {0, u"あと１枚!!"}}},
        LastCardCase{"PersonColorDraw", 1, ColorDraw, {{0, u"おみま～い!!"}}, {{0, u"あと１枚!!"}}},
        LastCardCase{"ComputerColor", 3, Color, {}, {{2, u"ちぇ～んじ!!"}, {2, u"あと１枚!!"}}},
        LastCardCase{"ComputerColorDraw", 3, ColorDraw, {{2, u"おみま～い!!"}}, {{2, u"あと１枚!!"}}},
        LastCardCase{"LeftComputerColorDraw", 2, ColorDraw, {{1, u"おみま～い!!"}}, {{1, u"あと１枚!!"}}}),
    [](const ::testing::TestParamInfo<LastCardCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace vek
