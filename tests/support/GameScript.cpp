/*
 * Plays and checks card games for the tests. Setup helpers lay out cards and answer the dialogs, a
 * scripted person polls the table's click flags and acts for player 1 through the real controls,
 * and a watcher wraps the game timer's handler. The watcher compares a snapshot of the game record
 * with the current one before and after each tick, so moves made between ticks are checked as well
 * as those inside them. Both judge moves by the card rules worked out here from card numbers,
 * which lets a test notice when the engine disagrees.
 */
#include "tests/support/GameScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/Constants.h"
#include "platform/forms/Types.h"
#include "settings/frm_Draw.h"

namespace vek::testing {

namespace {

// These continue the scale on which kinds 0 to 9 are the number cards' own values, so PointsOf can
// tell number cards by kind <= 9.
constexpr int Draw = 10, Reverse = 11, Skip = 12, Color = 52, ColorDraw = 53;
constexpr int MaxReported = 15;

bool IsWild(int kind) { return kind == Color || kind == ColorDraw; }

// The colour to follow: a plain table card's own, a wild one's declared colour.
int ColourInForce(const GameRecord& g, int tableCard) {
    // Colour 4 stands for no colour of its own, which is when the declared LeaveCol counts.
    const int own = ColourOf(tableCard);
    return own == 4 ? g.LeaveCol : own;
}

void ClickOk(forms::Form& form) {
    forms::Control* ok = form.FindControl("cmd_Ok");
    if (ok == nullptr) {
        ADD_FAILURE() << form.Name() << " has no cmd_Ok";
        form.Unload();
        return;
    }
    ok->RaiseClick();
}

}  // namespace

// Cards 0 to 99 lie in blocks of 25 per colour, so card 57 has colour 57 / 25 = 2. Other numbers
// give 4, including the -1 of a missing table card.
int ColourOf(int card) { return card >= 0 && card <= 99 ? card / 25 : 4; }

// Within a colour, position 0 is the single zero and each later pair shares a kind: card 69 is at
// position 19, and (19 + 1) / 2 = 10 makes it a Draw. Numbers outside 0 to 103 also count as
// ColorDraw.
int KindOf(int card) {
    if (card >= 100 && card <= 103) return Color;
    if (card < 0 || card > 99) return ColorDraw;
    const int p = card % 25;
    return p == 0 ? 0 : (p + 1) / 2;
}

int PointsOf(int card) {
    const int kind = KindOf(card);
    if (kind <= 9) return kind;
    return IsWild(kind) ? 30 : 10;
}

// The order of the tests matters: a live penalty (leaveOn 1) is settled before colour and kind are
// looked at. A live ColorDraw allows no play, and a live Draw can be answered by a Draw or
// ColorDraw alone.
bool MayPlay(int card, int tableCard, int leaveOn, int colourInForce, int handSize) {
    const int tableKind = KindOf(tableCard);
    const int kind = KindOf(card);
    if (leaveOn == 1 && tableKind == ColorDraw) return false;
    if (leaveOn == 1 && tableKind == Draw) return kind == Draw || kind == ColorDraw;
    // A wild card may not be the last one in the hand. A ColorDraw laid on a live Draw has already
    // returned above, so this limit does not apply to it.
    if (IsWild(kind)) return handSize != 1;
    if (ColourOf(card) == colourInForce) return true;
    if (kind == tableKind) return true;
    // A ColorDraw that is no longer live takes a Draw of whatever colour, besides cards of the
    // declared colour.
    return tableKind == ColorDraw && kind == Draw;
}

int NextSeat(int player, int direction) {
    if (direction == DirLeft) return player == 4 ? 1 : player + 1;
    return player == 1 ? 4 : player - 1;
}

// Gives the lowest card if several are marked as lying on the table; CheckCards reports that case
// during play.
int TableCard(const GameRecord& g) {
    for (int c = 0; c < CardCount; ++c)
        if (g.CardOwner[c] == OwnerLeave) return c;
    return -1;
}

int HandSize(const GameRecord& g, int player) {
    return static_cast<int>(std::count(g.CardOwner.begin(), g.CardOwner.end(), player));
}

// Ascending card numbers; the scripted person relies on this order to match a hand index with the
// picture to click.
std::vector<int> Hand(const GameRecord& g, int player) {
    std::vector<int> hand;
    for (int c = 0; c < CardCount; ++c)
        if (g.CardOwner[c] == player) hand.push_back(c);
    return hand;
}

void Seat(Harness& h, std::u16string name) {
    h.AnswerName(std::move(name));
    if (h.Start() != std::nullopt) ADD_FAILURE() << "the program ended while starting";
}

void QuietTable(Context& ctx) {
    ConfRecord& c = ctx.ConfData;
    c.HukiDraw = c.HukiRev = c.HukiSkip = c.HukiCol = 0;
    c.HukiColDraw = c.HukiReach = c.HukiWin = c.HukiErr = 0;
    c.DispYama = 0;
}

// Replaces ownership of the whole deck and empties the pile, but leaves turn, direction, declared
// colour and penalty fields to the caller. hands[0] belongs to player 1, and a negative tableCard
// leaves the table bare.
void LayTable(GameRecord& g, const std::array<std::vector<int>, 4>& hands, int tableCard) {
    g.CardOwner.fill(OwnerNone);
    g.Yama.fill(NoCard);
    for (int p = 1; p <= 4; ++p)
        for (int c : hands[p - 1]) g.CardOwner[c] = p;
    if (tableCard >= 0) g.CardOwner[tableCard] = OwnerLeave;
}

void AnswerDraw(Harness& h, int option, bool once) {
    h.OnModal(
        "frm_Draw",
        [option](forms::Form& form) {
            auto& dialog = static_cast<frm_Draw&>(form);
            // A negative option confirms whatever choice the dialog already shows.
            if (option >= 0) dialog.opt_Draw(option).RaiseClick();
            dialog.cmd_Ok.RaiseClick();
        },
        once);
}

// Each callback runs before OK is clicked, so it can read the state while the window is still up.
// Either may be empty.
void AnswerScoreWindows(Harness& h, std::function<void()> onScore, std::function<void()> onHiScore) {
    h.OnModal(
        "frm_Score",
        [onScore](forms::Form& form) {
            if (onScore) onScore();
            ClickOk(form);
        },
        false);
    h.OnModal(
        "frm_HScore",
        [onHiScore](forms::Form& form) {
            if (onHiScore) onHiScore();
            ClickOk(form);
        },
        false);
}

void PressF2(Harness& h) { h.main->RaiseKeyDown(forms::keys::F2, 0); }

// ---------------------------------------------------------------------------

ScriptedPerson::ScriptedPerson(Harness& h, double reaction) : h_(h), reaction_(reaction) {}

void ScriptedPerson::Start() {
    // A second call while running would start a second chain of looks.
    if (running_) return;
    running_ = true;
    h_.pump.PostAt(reaction_, [this] { Poll(); });
}

void ScriptedPerson::Poll() {
    if (!running_) return;
    // The next look comes whatever this one does; a click that waits (a
    // balloon, the pile movement) lets the looks go on, but busy_ keeps the
    // person from starting a second click inside the first.
    h_.pump.PostAt(reaction_, [this] { Poll(); });
    if (busy_ || !h_.main) return;
    busy_ = true;
    // Clears the flag on each way out of Act, exceptions included; otherwise the person would stay
    // busy and make no further click.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{busy_};
    Act();
}

// Pending questions come first: a colour to declare, then a drawn card to play or keep. An
// ordinary move needs both the hand and the pile to accept clicks.
void ScriptedPerson::Act() {
    frm_Main& m = *h_.main;
    TableState& t = h_.ctx.table;
    const GameRecord& g = h_.ctx.GameData;

    if (t.ColorClick == 1) {
        std::array<int, 4> counts{};
        for (int c : Hand(g, 1))
            if (ColourOf(c) < 4) ++counts[ColourOf(c)];
        // Declares the colour held most often. Ties go to the lowest index, as does a hand without
        // coloured cards: cards 3, 30 and 40 count 1, 2, 0, 0 and give colour 1.
        const int colour = static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
        ++colourChoices;
        m.lbl_Color(colour).RaiseClick();
        return;
    }
    if (t.LeaveClick == 1 && t.HoldClick == 1) {
        // Alternates between playing and keeping, so a longer game goes through both paths.
        if (playNextDrawn_) {
            ++drawnPlayed;
            m.cmd_Leave.RaiseClick();
        } else {
            ++drawnKept;
            m.cmd_Hold.RaiseClick();
        }
        playNextDrawn_ = !playNextDrawn_;
        return;
    }
    if (t.CardClick != 1 || t.YamaClick != 1) return;

    const std::vector<int> hand = Hand(g, 1);
    const int table = TableCard(g);
    const int colour = ColourInForce(g, table);
    // A legal card beyond the shown ones cannot be clicked, so the person turns to the pile
    // instead. The full hand size still goes into MayPlay, for its last-card rule.
    for (std::size_t k = 0; k < hand.size() && k < static_cast<std::size_t>(ShownHandCards); ++k) {
        if (!MayPlay(hand[k], table, g.LeaveOn, colour, static_cast<int>(hand.size()))) continue;
        ++handPlays;
        m.img_Card0(static_cast<int>(k)).RaiseClick();
        // An unchanged table card with hand clicks still accepted means the play was turned down.
        // The count is taken back and the pile is tried, so the game can go on.
        if (TableCard(g) == table && t.CardClick == 1) {
            // Refused after all: the table and these rules disagree.
            ++refused;
            --handPlays;
            break;
        }
        return;
    }
    if (t.YamaClick == 1) {
        ++pileClicks;
        m.img_Yama.RaiseClick();
    }
}

// ---------------------------------------------------------------------------

GameWatcher::GameWatcher(Harness& h) : h_(h) {
    auto engine = h_.main->tim_Game.OnTimer;
    h_.main->tim_Game.OnTimer = [this, engine] {
        BeforeTick();
        engine();
        AfterTick();
    };
}

void GameWatcher::Fail(const std::string& what) {
    // Counts each failure but reports just the first 15, so one broken rule does not flood the
    // output.
    ++failures;
    if (failures <= MaxReported)
        ADD_FAILURE() << "tick " << ticks << " at " << h_.pump.Monotonic() << " s: " << what;
}

void GameWatcher::BeforeTick() {
    const GameRecord& g = h_.ctx.GameData;
    CheckCards(g, "before the tick");
    // With no earlier snapshot there is no move to compare, so a round already in play is checked
    // as a fresh deal.
    if (!haveLast_ && g.Phase == PhasePlay) CheckDeal(g);
    // Since the last tick only the person can have moved; the tick that is
    // due now means that move ended in NextGamePlayer.
    if (haveLast_) CheckMove(last_, g, true, "the person's move");
    last_ = g;
    haveLast_ = true;
}

void GameWatcher::AfterTick() {
    ++ticks;
    const GameRecord& g = h_.ctx.GameData;
    CheckCards(g, "after the tick");
    // A new round number, or play that had not begun before the tick, makes the two snapshots
    // incomparable as a move.
    if (g.GameNo != last_.GameNo || last_.Phase != PhasePlay) {
        if (g.Phase == PhasePlay) CheckDeal(g);
    } else {
        // A tick that leaves the timer running has ended a move (or done nothing).
        CheckMove(last_, g, h_.main->tim_Game.Running(), "a move inside the tick");
    }
    std::ostringstream line;
    line << std::lround(h_.pump.Monotonic() * 1000) << ' ' << g.GameNo << ' ' << g.GamePlayer << ' '
         << TableCard(g) << ' ' << g.LeaveCol << ' ' << g.DrawRen;
    for (int p = 1; p <= 4; ++p) line << ' ' << HandSize(g, p);
    trace += line.str() + '\n';
    // Becomes the baseline for what the person does before the next tick.
    last_ = g;
}

void GameWatcher::CheckCards(const GameRecord& g, const char* when) {
    std::array<int, CardCount> inPile{};
    for (int cell : g.Yama) {
        if (cell == NoCard) continue;
        if (cell < 0 || cell >= CardCount) {
            Fail(std::string("pile cell holds no card number ") + when);
            // Skips the count below, which would index outside inPile.
            continue;
        }
        ++inPile[cell];
    }
    int onTable = 0;
    for (int c = 0; c < CardCount; ++c) {
        const int owner = g.CardOwner[c];
        const bool known = owner == OwnerNone || owner == OwnerLeave || (owner >= 1 && owner <= 4);
        if (!known) Fail("card " + std::to_string(c) + " has owner " + std::to_string(owner) + " " + when);
        if (owner == OwnerLeave) ++onTable;
        if (inPile[c] > 1) Fail("card " + std::to_string(c) + " stands twice in the pile " + when);
        // The reverse is not required: a card without owner may be missing from the pile, as a
        // covered table card is.
        if (inPile[c] == 1 && owner != OwnerNone)
            Fail("card " + std::to_string(c) + " is in the pile and has owner " + std::to_string(owner) +
                 " " + when);
    }
    if (g.Phase == PhasePlay && onTable != 1)
        Fail(std::to_string(onTable) + " table cards while the round is played " + when);
}

// Reconstructs one move from two snapshots, taking the earlier GamePlayer as the mover. Pairs that
// span a change of round or phase are left out, so a move that ends the round is judged by
// RecordScoredRound.
void GameWatcher::CheckMove(const GameRecord& before, const GameRecord& after, bool moveComplete,
                            const char* when) {
    if (before.GameNo != after.GameNo || before.Phase != PhasePlay || after.Phase != PhasePlay) return;
    if (before.CardOwner == after.CardOwner && before.GamePlayer == after.GamePlayer &&
        before.Direction == after.Direction)
        return;  // nothing happened
    const int mover = before.GamePlayer;
    const int oldTable = TableCard(before);
    const int newTable = TableCard(after);
    // Cards the mover took this move, besides a drawn card that went straight down.
    int gained = 0;
    for (int c = 0; c < CardCount; ++c)
        if (before.CardOwner[c] != mover && after.CardOwner[c] == mover) ++gained;

    const std::string who = std::string(when) + ", player " + std::to_string(mover) + ": ";
    const bool played = newTable != oldTable;
    if (played) {
        ++plays;
        if (after.LeavePlayer != mover)
            Fail(who + "the table card was played by player " + std::to_string(after.LeavePlayer));
        const int from = before.CardOwner[newTable];
        const bool drawnFirst = from == OwnerNone;
        if (from != mover && !drawnFirst)
            Fail(who + "played card " + std::to_string(newTable) + " held by " + std::to_string(from));
        // The hand as it stood just before the play, drawn cards included. A player with one card
        // who draws a wild and lays it at once has 1 + 0 + 1 = 2, so the last-card rule does not
        // forbid it.
        const int handAtPlay = HandSize(before, mover) + gained + (drawnFirst ? 1 : 0);
        // Drawing uses up the penalty, so a play after it is judged as on a card that is not live.
        const int leaveOn = (gained > 0 || drawnFirst) ? 0 : before.LeaveOn;
        if (!MayPlay(newTable, oldTable, leaveOn, ColourInForce(before, oldTable), handAtPlay))
            Fail(who + "illegal play of " + std::to_string(newTable) + " on " + std::to_string(oldTable) +
                 " (live " + std::to_string(leaveOn) + ", colour " +
                 std::to_string(ColourInForce(before, oldTable)) + ", hand " + std::to_string(handAtPlay) +
                 ")");
        // A ColorDraw's penalty may rebuild the pile and hand the old table card out again.
        const int oldOwner = after.CardOwner[oldTable];
        const bool dealtAgain = KindOf(newTable) == ColorDraw && oldOwner >= 1 && oldOwner <= 4;
        if (oldOwner != OwnerNone && !dealtAgain)
            Fail(who + "the old table card " + std::to_string(oldTable) + " went to " +
                 std::to_string(oldOwner) + " after " + std::to_string(newTable));
    } else if (moveComplete && before.DrawRen > 0 && before.LeaveOn == 1 && KindOf(oldTable) == Draw &&
               after.YamaEnd != 1) {
        // With DrawRen 2 and DrawSet 1 the mover owes 2 * (1 + 1) = 4 cards. Rounds where YamaEnd
        // is 1 are exempt above, as the pile may not have held enough.
        const int due = before.DrawRen * (before.DrawSet + 1);
        if (gained != due)
            Fail(who + "took " + std::to_string(gained) + " cards for a stack of " + std::to_string(due));
    }

    if (!moveComplete) return;
    int expected = mover;
    if (played) {
        // Uses the direction after the play, so a Reverse already counts: player 1 reversing from
        // DirLeft passes to 4. A Skip steps twice: player 2 under DirLeft passes to 4.
        expected = NextSeat(mover, after.Direction);
        if (KindOf(newTable) == Skip) expected = NextSeat(expected, after.Direction);
        const int wantDirection = KindOf(newTable) == Reverse
                                      ? (before.Direction == DirLeft ? DirRight : DirLeft)
                                      : before.Direction;
        if (after.Direction != wantDirection) Fail(who + "the direction is wrong after the play");
    } else {
        expected = NextSeat(mover, before.Direction);
    }
    if (after.GamePlayer != expected)
        Fail(who + "the turn went to " + std::to_string(after.GamePlayer) + ", not " +
             std::to_string(expected));
}

void GameWatcher::CheckDeal(const GameRecord& g) {
    ++deals;
    for (int p = 1; p <= 4; ++p)
        if (HandSize(g, p) != 5)
            Fail("player " + std::to_string(p) + " was dealt " + std::to_string(HandSize(g, p)));
    const int table = TableCard(g);
    if (table < 0 || ColourOf(table) == 4) {
        Fail("the start card " + std::to_string(table) + " is wild or missing");
        return;
    }
    int inPile = 0;
    for (int cell : g.Yama) inPile += cell != NoCard;
    // Four hands of five and the start card make 21 cards outside the pile.
    if (inPile != CardCount - 21) Fail("the pile holds " + std::to_string(inPile) + " cards after the deal");
    const int flags[4] = {g.Win1, g.Win2, g.Win3, g.Win4};
    int dealers = 0, dealer = 0;
    for (int p = 1; p <= 4; ++p)
        if (flags[p - 1] == 1) {
            ++dealers;
            dealer = p;
        }
    if (dealers != 1 || std::count(flags, flags + 4, 0) != 3) {
        Fail(std::to_string(dealers) + " dealers marked");
        return;
    }
    // Zero means no scored round has set an expectation. The value is used for one deal and then
    // cleared.
    if (expectedDealer_ != 0 && dealer != expectedDealer_)
        Fail("round " + std::to_string(g.GameNo) + " is dealt by player " + std::to_string(dealer) +
             ", not by player " + std::to_string(expectedDealer_));
    expectedDealer_ = 0;
    const int kind = KindOf(table);
    // The start card acts as if the dealer had played it. With dealer 4 and a Skip, the direction
    // is DirLeft, seat 1 is passed over and player 2 begins.
    const int direction = kind == Reverse ? DirRight : DirLeft;
    int first = NextSeat(dealer, direction);
    if (kind == Skip) first = NextSeat(first, direction);
    if (g.Direction != direction || g.GamePlayer != first || g.LeavePlayer != dealer || g.LeaveOn != 1 ||
        g.DrawRen != (kind == Draw ? 1 : 0) || g.YamaEnd != 0)
        Fail("the deal of round " + std::to_string(g.GameNo) + " starts wrongly for start card " +
             std::to_string(table));
}

// Call this once the points are booked but while the hands and GameNo still belong to that round,
// for instance from the onScore callback of AnswerScoreWindows.
void GameWatcher::RecordScoredRound() {
    const GameRecord& g = h_.ctx.GameData;
    ScoredRound r;
    r.gameNo = g.GameNo;
    r.yamaEnd = g.YamaEnd;
    r.winPlayer = h_.ctx.table.WinPlayer;
    for (int p = 1; p <= 4; ++p) {
        const auto& cells = p == 1 ? g.Point1 : p == 2 ? g.Point2 : p == 3 ? g.Point3 : g.Point4;
        r.points[p - 1] = g.GameNo >= 1 && g.GameNo <= 5 ? cells[g.GameNo - 1] : 0;
        for (int c : Hand(g, p)) r.handValue[p - 1] += PointsOf(c);
    }
    rounds.push_back(r);
    // The winner deals next; after a round whose cards ran out the dealer stays.
    const int flags[4] = {g.Win1, g.Win2, g.Win3, g.Win4};
    expectedDealer_ = 0;
    if (r.yamaEnd != 1) {
        expectedDealer_ = r.winPlayer;
    } else {
        for (int p = 1; p <= 4; ++p)
            if (flags[p - 1] == 1) expectedDealer_ = p;
    }

    const std::string round = "round " + std::to_string(r.gameNo) + ": ";
    int sum = 0;
    for (int v : r.points) sum += v;
    if (sum != 0) Fail(round + "the points sum to " + std::to_string(sum));
    // Stays at zero for a round whose cards ran out, so such a round must book no points.
    std::array<int, 4> expected{};
    if (r.yamaEnd != 1) {
        if (r.winPlayer < 1 || r.winPlayer > 4 || HandSize(g, r.winPlayer) != 0) {
            Fail(round + "scored without a player out");
            return;
        }
        int all = 0;
        for (int v : r.handValue) all += v;
        // The winner gains what the others lose: hand values 0, 12, 30 and 5 with player 1 out
        // give 47, -12, -30 and -5.
        for (int p = 1; p <= 4; ++p) expected[p - 1] = p == r.winPlayer ? all : -r.handValue[p - 1];
    }
    if (r.points != expected) {
        std::ostringstream s;
        s << round << "booked";
        for (int v : r.points) s << ' ' << v;
        s << ", the hands give";
        for (int v : expected) s << ' ' << v;
        Fail(s.str());
    }
}

}  // namespace vek::testing
