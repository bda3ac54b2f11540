#pragma once
// Scripting whole games: the dialogs of a game answered, the person at the
// bottom seat played by a simple legal strategy, and a watcher that checks
// the table after every tick of the turn timer.
//
// The rules used here are written out again from the game's rules, on
// purpose apart from the game's own code, so that the two check each other.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/GameRecord.h"
#include "tests/support/Harness.h"

namespace vek::testing {

// Card decoding and the play rule, on their own.
int ColourOf(int card);  // 0..3, 4 for wild
int KindOf(int card);    // 0..9, 10 Draw, 11 Reverse, 12 Skip, 52 Color, 53 ColorDraw
int PointsOf(int card);  // what the card costs a hand at a round's end
// May `card` go on `tableCard`? `leaveOn`: the table card's effect is live;
// `colourInForce`: the colour to follow; `handSize`: cards the player holds.
bool MayPlay(int card, int tableCard, int leaveOn, int colourInForce, int handSize);
// The player after `player` in `direction`.
int NextSeat(int player, int direction);

// The card face up on the table (-1 when none), counted from the owners.
int TableCard(const GameRecord& g);
int HandSize(const GameRecord& g, int player);
// Player p's cards in ascending number: the order of img_Card0.
std::vector<int> Hand(const GameRecord& g, int player);

// The program started and the person seated as `name`; no game yet.
void Seat(Harness& h, std::u16string name = u"alice");
// Balloons off and no pile movement: a move then takes no time of its own.
void QuietTable(Context& ctx);
// The table as a test lays it out: every card discarded, the pile empty,
// then the given hands (player 1..4) and the table card.
void LayTable(GameRecord& g, const std::array<std::vector<int>, 4>& hands, int tableCard);

// The Draw dialog: option `option` (0..3) is clicked, or none for -1, then OK.
void AnswerDraw(Harness& h, int option = -1, bool once = true);

// Closes the score sheet and the high-score window with OK every time they
// show. `onScore` / `onHiScore` run first, while the window shows.
void AnswerScoreWindows(Harness& h, std::function<void()> onScore = {}, std::function<void()> onHiScore = {});

// F2, the way the person presses it (menu shortcut first, then the window).
void PressF2(Harness& h);

// The person at the bottom seat. Every `reaction` seconds of virtual time it
// looks at the table and clicks what the permission flags allow: the first
// hand card that may be played, else the pile; a drawn card alternately
// played and kept; the colour it holds most of.
class ScriptedPerson {
public:
    explicit ScriptedPerson(Harness& h, double reaction = 0.15);
    void Start();
    void Stop() { running_ = false; }

    int handPlays = 0;
    int pileClicks = 0;
    int drawnPlayed = 0;
    int drawnKept = 0;
    int colourChoices = 0;
    int refused = 0;  // hand cards the table refused although the rules allow them

private:
    void Poll();
    void Act();

    Harness& h_;
    double reaction_;
    bool running_ = false;
    bool busy_ = false;
    bool playNextDrawn_ = true;
};

// What the score sheet showed for one round: the table at scoring time.
struct ScoredRound {
    int gameNo = 0;
    int yamaEnd = 0;
    int winPlayer = 0;
    std::array<int, 4> points{};     // as the game booked them
    std::array<int, 4> handValue{};  // counted here from the hands
};

// Wraps tim_Game.OnTimer and checks, before and after every tick:
// - each of the 108 cards in exactly one place (pile, a hand, the table, or
//   discarded), and exactly one table card while a round is played;
// - the table card changes only by a play the rules allow, by the player
//   whose turn it was, and the turn then passes in the right order;
// - a live Draw stack that is not answered is paid in full;
// - a fresh deal: five cards each, a plain start card, the first player.
// Failures are reported to GoogleTest as they are found (the first few).
class GameWatcher {
public:
    explicit GameWatcher(Harness& h);

    int ticks = 0;
    int plays = 0;
    int deals = 0;
    int failures = 0;
    std::vector<ScoredRound> rounds;  // filled by RecordScoredRound
    std::string trace;                // one line per tick, to compare two runs

    // Called while the score sheet shows: books the round and checks its points.
    void RecordScoredRound();

private:
    void BeforeTick();
    void AfterTick();
    void CheckCards(const GameRecord& g, const char* when);
    void CheckMove(const GameRecord& before, const GameRecord& after, bool moveComplete, const char* when);
    void CheckDeal(const GameRecord& g);
    void Fail(const std::string& what);

    Harness& h_;
    GameRecord last_;
    bool haveLast_ = false;
    int expectedDealer_ = 0;  // 0 = not known
};

}  // namespace vek::testing
