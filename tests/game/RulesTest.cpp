/*
 * Checks the rules for laying a card, searching a hand and passing the turn directly on a main
 * window that is constructed but not loaded, so no game has to be started. Each test writes the
 * table situation into the harness's shared game and table records, calls one rule method and
 * reads the answer from its return value or from the same records. The rows of a test share one
 * window and its records, so a row must set again whatever the method reads or leaves behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/Harness.h"

namespace vek {
namespace {

// Card numbers used below: blue 1 = 1, blue 2 = 3, blue 5 = 9, blue 6 = 11, blue Draw = 19,
// blue Skip = 23, green 5 = 34, green Draw = 44, green Reverse = 46, green Skip = 48,
// red 5 = 59, red 6 = 61, red Draw = 69, yellow 7 = 88, Color = 100..103, ColorDraw = 104..107.
class RulesTable : public ::testing::Test {
protected:
    // The window works on the harness's own context, so what Game() and Table() change is what the
    // rule methods see. The test framework builds a new fixture for each test.
    RulesTable() { h.main = std::make_unique<frm_Main>(h.ctx); }

    frm_Main& Main() { return *h.main; }
    GameRecord& Game() { return h.ctx.GameData; }
    TableState& Table() { return h.ctx.table; }

    // leaveOn is 1 while the table card's effect is live and 0 once it is paid. leaveCol is the
    // colour in force, which may differ from the card's own, and holdSu counts the hand with the
    // card about to be played, so 1 means it is the last.
    void Lay(int tableCard, int leaveOn, int leaveCol, int holdSu) {
        Table().LeaveCard = tableCard;
        Game().LeaveOn = leaveOn;
        Game().LeaveCol = leaveCol;
        Table().HoldSu = holdSu;
    }

    testing::Harness h;
};

TEST_F(RulesTable, CheckLeaveFollowsTheRules) {
    const struct {
        const char* what;
        // The order of the rules shows where two apply at once. A live Draw takes ColorDraw 106
        // even as the last card, while a paid or ordinary table refuses a wild card there. On blue
        // 5 with colour 2 in force, red 6 (61) fits and blue 1 does not.
        int tableCard, leaveOn, leaveCol, holdSu, card, verdict;
    } cases[] = {
        {"live ColorDraw refuses a Draw", 104, 1, 2, 5, 69, LeaveNg},
        {"live ColorDraw refuses a ColorDraw", 104, 1, 2, 5, 105, LeaveNg},
        {"live ColorDraw refuses the declared colour", 104, 1, 2, 5, 59, LeaveNg},
        {"live Draw takes a Draw of another colour", 19, 1, 0, 5, 44, LeaveOk},
        {"live Draw takes a ColorDraw", 19, 1, 0, 5, 105, LeaveOk},
        {"live Draw takes a ColorDraw as the last card", 19, 1, 0, 1, 106, LeaveOk},
        {"live Draw takes a Draw as the last card", 19, 1, 0, 1, 20, LeaveOk},
        {"live Draw refuses a Color", 19, 1, 0, 5, 100, LeaveNg},
        {"live Draw refuses its colour", 19, 1, 0, 5, 1, LeaveNg},
        {"live Draw refuses a Skip of its colour", 19, 1, 0, 5, 23, LeaveNg},
        {"paid Draw takes its colour", 19, 0, 0, 5, 1, LeaveOk},
        {"paid Draw takes another Draw", 19, 0, 0, 5, 44, LeaveOk},
        {"paid Draw takes a Color", 19, 0, 0, 5, 101, LeaveOk},
        {"paid Draw takes a ColorDraw", 19, 0, 0, 5, 104, LeaveOk},
        {"paid Draw refuses another colour", 19, 0, 0, 5, 34, LeaveNg},
        {"a Color may not be the last card", 9, 1, 0, 1, 100, LeaveNg},
        {"a ColorDraw may not be the last card", 9, 0, 0, 1, 104, LeaveNg},
        {"a Color with two cards held", 9, 1, 0, 2, 100, LeaveOk},
        {"the last card of the colour", 9, 1, 0, 1, 1, LeaveOk},
        {"Color takes the declared colour", 100, 1, 3, 5, 88, LeaveOk},
        {"Color refuses another colour", 100, 1, 3, 5, 59, LeaveNg},
        {"Color refuses a Draw", 100, 1, 3, 5, 44, LeaveNg},
        {"Color takes a Color", 100, 1, 3, 5, 102, LeaveOk},
        {"Color takes a ColorDraw", 100, 1, 3, 5, 104, LeaveOk},
        {"paid ColorDraw takes the declared colour", 104, 0, 1, 5, 34, LeaveOk},
        {"paid ColorDraw takes any Draw", 104, 0, 1, 5, 69, LeaveOk},
        {"paid ColorDraw refuses another colour", 104, 0, 1, 5, 59, LeaveNg},
        {"paid ColorDraw takes a Color", 104, 0, 1, 5, 100, LeaveOk},
        {"paid ColorDraw takes a ColorDraw", 104, 0, 1, 5, 105, LeaveOk},
        {"same number, other colour", 9, 1, 0, 5, 34, LeaveOk},
        {"same number, third colour", 9, 1, 0, 5, 59, LeaveOk},
        {"other number, other colour", 9, 1, 0, 5, 61, LeaveNg},
        {"same colour, other number", 9, 1, 0, 5, 1, LeaveOk},
        {"the colour in force, not the card's own", 9, 1, 2, 5, 61, LeaveOk},
        {"the card's own colour counts for nothing", 9, 1, 2, 5, 1, LeaveNg},
        {"Skip on Skip", 23, 1, 0, 5, 48, LeaveOk},
        {"Reverse on Skip of another colour", 23, 1, 0, 5, 46, LeaveNg},
        {"live Reverse is an ordinary card", 46, 1, 1, 5, 21, LeaveOk},
    };
    for (const auto& c : cases) {
        Lay(c.tableCard, c.leaveOn, c.leaveCol, c.holdSu);
        EXPECT_EQ(Main().CheckLeave(c.card), c.verdict) << c.what;
    }
}

TEST_F(RulesTable, CheckLeaveLeavesThePlayedCardDecoded) {
    Lay(104, 1, 2, 5);  // refused, and still decoded
    // Card 44 is 25 + 19: colour 1, and place 19 in the colour is kind 10. Its picture is 13 * 1 +
    // 10 = 23, as there are 13 pictures to a colour. Wild cards use their kind, 52 or 53, as the
    // picture.
    Main().CheckLeave(44);
    EXPECT_EQ(Table().CardCol, 1);
    EXPECT_EQ(Table().CardNum, 10);
    EXPECT_EQ(Table().CardImgNo, 23);
    Lay(9, 1, 0, 5);
    Main().CheckLeave(101);
    EXPECT_EQ(Table().CardCol, 4);
    EXPECT_EQ(Table().CardNum, 52);
    EXPECT_EQ(Table().CardImgNo, 52);
}

TEST_F(RulesTable, CheckHoldCardStopsAtTheFirstPlayableCard) {
    const struct {
        const char* what;
        std::vector<int> hand;
        // The result says only whether a card fits: 0 comes back for a match at index 1 and at
        // index 2 alike. Which card stopped the search shows in the picture decoded last, for
        // example 2 for blue 2, where yellow 7 would have left another number.
        int result, lastImage;  // lastImage: the picture of the card decoded last
    } cases[] = {
        {"nothing held", {}, HoldNone, -1},
        {"nothing fits", {59, 88, 34}, HoldNone, 18},
        {"blue 2 fits, the yellow 7 after it is not tried", {59, 3, 88}, 0, 2},
        {"the last card fits", {59, 34, 1}, 0, 1},
    };
    for (const auto& c : cases) {
        Lay(11, 1, 0, static_cast<int>(c.hand.size()));
        Table().HoldCard.fill(NoCard);
        for (std::size_t i = 0; i < c.hand.size(); ++i) Table().HoldCard[i] = c.hand[i];
        // No card has picture -1, so finding it unchanged after an empty hand proves that nothing
        // was decoded.
        Table().CardImgNo = -1;
        EXPECT_EQ(Main().CheckHoldCard(), c.result) << c.what;
        EXPECT_EQ(Table().CardImgNo, c.lastImage) << c.what;
    }
}

TEST_F(RulesTable, CheckHoldCardReadsNoFurtherThanTheList) {
    // The count of 500 is more than the whole deck, and red 5 does not fit on blue 6, so no match
    // ends the search early. It has to stop at the end of HoldCard and not at HoldSu.
    Lay(11, 1, 0, 500);
    Table().HoldCard.fill(59);
    EXPECT_EQ(Main().CheckHoldCard(), HoldNone);
}

TEST_F(RulesTable, SkipPlayerGoesRoundInTheDirection) {
    const struct {
        int direction, from, to;
    } cases[] = {
        {DirLeft, 1, 2},  {DirLeft, 2, 3},  {DirLeft, 3, 4},  {DirLeft, 4, 1},
        {DirRight, 1, 4}, {DirRight, 2, 1}, {DirRight, 3, 2}, {DirRight, 4, 3},
        {5, 1, 4},        {-1, 3, 2},  // any direction but DirLeft runs backwards
    };
    // One call moves one seat. The ends wrap: 4 goes to 1 with DirLeft, and 1 goes to 4 with any
    // other value.
    for (const auto& c : cases) {
        Game().Direction = c.direction;
        Game().GamePlayer = c.from;
        Main().SkipPlayer();
        EXPECT_EQ(Game().GamePlayer, c.to) << "direction " << c.direction << " from " << c.from;
    }
}

TEST_F(RulesTable, NextGamePlayerHandsOnAndStartsTheTimer) {
    const struct { int direction, from, to; } cases[] = {{DirLeft, 4, 1}, {DirRight, 1, 4}, {DirLeft, 2, 3}};
    for (const auto& c : cases) {
        // The interval is cleared for each row, so the 200 found afterwards must come from this
        // call and not from the row before.
        Main().tim_Game.SetInterval(0);
        Game().Direction = c.direction;
        Game().GamePlayer = c.from;
        Main().NextGamePlayer();
        EXPECT_EQ(Game().GamePlayer, c.to);
        EXPECT_EQ(Main().tim_Game.Interval(), 200);
    }
}

}  // namespace
}  // namespace vek
