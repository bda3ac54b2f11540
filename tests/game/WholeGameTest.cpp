// Whole games on the virtual pump: the real table, computer players and
// score windows, a scripted person, and the table checked after every tick.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/GameScript.h"

namespace vek {
namespace {

using testing::AnswerDraw;
using testing::AnswerScoreWindows;
using testing::GameWatcher;
using testing::Harness;
using testing::HarnessOptions;
using testing::ScriptedPerson;

int LittleEndian16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// One program run from the name dialog to the start of the next game.
struct WholeGame {
    explicit WholeGame(HarnessOptions options = {}) : h(options) {}

    // Plays until `rounds` rounds have been scored and the next one is dealt.
    void Play(int rounds, int drawOption, int manual) {
        h.AnswerName(u"alice");
        AnswerDraw(h, drawOption);
        ASSERT_EQ(h.Start(), std::nullopt);
        // The menu switch saves the setting; the Draw dialog reads this
        // user's record back, so only a saved setting lasts into the game.
        if ((h.ctx.ConfData.Manual == -1) != (manual == -1)) h.main->mnu_Auto.RaiseClick();
        ASSERT_EQ(h.ctx.ConfData.Manual, manual);
        watcher = std::make_unique<GameWatcher>(h);
        AnswerScoreWindows(h, [this] { watcher->RecordScoredRound(); });
        person = std::make_unique<ScriptedPerson>(h);
        person->Start();
        testing::PressF2(h);
        const GameRecord& g = h.ctx.GameData;
        h.pump.RunUntil(
            [&] { return static_cast<int>(watcher->rounds.size()) >= rounds && g.Phase == PhasePlay; });
        person->Stop();
        ASSERT_EQ(h.ctx.ConfData.Manual, manual);
    }

    Harness h;
    std::unique_ptr<GameWatcher> watcher;
    std::unique_ptr<ScriptedPerson> person;
};

TEST(WholeGame, FiveRoundsKeepEveryCardInItsPlaceAndEveryPlayLegal) {
    WholeGame game;
    ASSERT_NO_FATAL_FAILURE(game.Play(5, 1, -1));
    const GameWatcher& w = *game.watcher;
    Harness& h = game.h;

    EXPECT_EQ(w.failures, 0);
    ASSERT_EQ(w.rounds.size(), 5u);
    for (int r = 0; r < 5; ++r) EXPECT_EQ(w.rounds[r].gameNo, r + 1);
    EXPECT_EQ(w.deals, 6);  // five rounds and the first of the next game
    EXPECT_GT(w.plays, 40);

    // The person really played: cards from the hand and from the pile.
    EXPECT_GT(game.person->handPlays, 0);
    EXPECT_GT(game.person->pileClicks, 0);
    EXPECT_EQ(game.person->refused, 0);

    // The Draw dialog once per run; a score sheet after every round, the
    // high-score window after the fifth.
    EXPECT_EQ(h.ModalCount("frm_Draw"), 1);
    EXPECT_EQ(h.ModalCount("frm_Score"), 5);
    EXPECT_EQ(h.ModalCount("frm_HScore"), 1);
    EXPECT_EQ(h.ctx.GameData.DrawSet, 1);

    // The next game began at round 1 with the points cleared.
    const GameRecord& g = h.ctx.GameData;
    EXPECT_EQ(g.GameNo, 1);
    EXPECT_EQ(h.main->Caption(), u"Vek (1回戦)");
    for (const auto* cells : {&g.Point1, &g.Point2, &g.Point3, &g.Point4})
        for (int cell : *cells) EXPECT_EQ(cell, 0);
    EXPECT_EQ(h.ctx.table.StartOk, 0);
    EXPECT_FALSE(h.main->mnu_Start.Enabled());
}

TEST(WholeGame, TheFifthRoundMergesTheTotalsIntoTheScoreFile) {
    WholeGame game;
    ASSERT_NO_FATAL_FAILURE(game.Play(5, 2, -1));
    const auto& rounds = game.watcher->rounds;
    ASSERT_EQ(rounds.size(), 5u);
    std::array<int, 4> totals{};
    for (const auto& r : rounds)
        for (int p = 0; p < 4; ++p) totals[p] += r.points[p];

    ASSERT_TRUE(game.h.folder.Exists("成績表.dat"));
    const auto bytes = game.h.folder.Read("成績表.dat");
    ASSERT_EQ(bytes.size(), 360u);
    // The game date 26.12.21 sorts below the default date 96.01.01, so only a
    // total above 100 enters the best table and only one below 0 the worst.
    std::vector<int> best, worst;
    for (int k = 0; k < 10; ++k) best.push_back(LittleEndian16(bytes, 220 + 2 * k));
    for (int k = 0; k < 5; ++k) worst.push_back(LittleEndian16(bytes, 350 + 2 * k));
    int enteredBest = 0, enteredWorst = 0;
    for (int t : totals) {
        if (t > 100) {
            ++enteredBest;
            EXPECT_NE(std::find(best.begin(), best.end(), t), best.end()) << t;
        }
        if (t < 0) {
            ++enteredWorst;
            EXPECT_NE(std::find(worst.begin(), worst.end(), t), worst.end()) << t;
        }
    }
    EXPECT_EQ(std::count(best.begin(), best.end(), 100), 10 - enteredBest);
    EXPECT_EQ(std::count(worst.begin(), worst.end(), 0), 5 - enteredWorst);
    // The points of a game sum to zero, so somebody lost unless nobody scored.
    EXPECT_TRUE(enteredWorst > 0 || totals == (std::array<int, 4>{}));
}

TEST(WholeGame, AutomaticDrawingPlaysFiveRoundsToo) {
    WholeGame game;
    ASSERT_NO_FATAL_FAILURE(game.Play(5, 0, 0));
    EXPECT_EQ(game.watcher->failures, 0);
    EXPECT_EQ(game.watcher->rounds.size(), 5u);
    // With manual play off the person never clicks the pile: the table draws.
    EXPECT_EQ(game.person->pileClicks, 0);
    EXPECT_GT(game.person->handPlays, 0);
    EXPECT_EQ(game.person->refused, 0);
}

TEST(WholeGame, TheSameSeedPlaysTheSameGame) {
    WholeGame first, second;
    ASSERT_NO_FATAL_FAILURE(first.Play(5, 1, -1));
    ASSERT_NO_FATAL_FAILURE(second.Play(5, 1, -1));
    EXPECT_FALSE(first.watcher->trace.empty());
    EXPECT_EQ(first.watcher->trace, second.watcher->trace);

    HarnessOptions other;
    other.seed = 777;
    WholeGame third(other);
    ASSERT_NO_FATAL_FAILURE(third.Play(5, 1, -1));
    EXPECT_NE(first.watcher->trace, third.watcher->trace);
    EXPECT_EQ(third.watcher->failures, 0);
}

TEST(WholeGame, SeveralSeedsAndDrawSettingsKeepTheInvariants) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        HarnessOptions options;
        options.seed = seed;
        WholeGame game(options);
        ASSERT_NO_FATAL_FAILURE(game.Play(5, static_cast<int>(seed % 4), seed % 2 == 0 ? -1 : 0));
        EXPECT_EQ(game.watcher->failures, 0) << "seed " << seed;
        EXPECT_EQ(game.person->refused, 0) << "seed " << seed;
    }
}

TEST(WholeGame, TheWatcherSeesAnIllegalPlay) {
    Harness h;
    h.AnswerName(u"alice");
    AnswerDraw(h);
    ASSERT_EQ(h.Start(), std::nullopt);
    GameWatcher watcher(h);
    testing::PressF2(h);
    GameRecord& g = h.ctx.GameData;
    h.pump.RunUntil([&] { return h.ctx.table.CardClick == 1; });

    // The person "plays" a card the rules refuse, behind the table's back.
    const int table = testing::TableCard(g);
    const int colour = testing::ColourOf(table) == 4 ? g.LeaveCol : testing::ColourOf(table);
    int cheat = -1;
    for (int c : testing::Hand(g, 1))
        if (!testing::MayPlay(c, table, g.LeaveOn, colour, testing::HandSize(g, 1))) cheat = c;
    ASSERT_GE(cheat, 0) << "this deal gives the person only playable cards";
    g.CardOwner[table] = OwnerNone;
    g.CardOwner[cheat] = OwnerLeave;
    g.LeaveOn = 1;
    g.LeavePlayer = 1;
    h.main->NextGamePlayer();

    EXPECT_NONFATAL_FAILURE(h.pump.Advance(0.2), "illegal play");
    EXPECT_EQ(watcher.failures, 1);
}

}  // namespace
}  // namespace vek
