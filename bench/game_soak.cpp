// The seeded soak: N whole five-round games on the virtual pump, each watched
// tick by tick (every card in one place, only legal plays, stacks paid in
// full, points summing to zero), and the score file checked after each game
// against a model of the two tables kept here. Each game starts from the
// score file the one before left behind, so the tables fill up as in play.
//
//   game_soak [games] [first seed]     (defaults: 1000 games from seed 1)
//
// Prints the violations found and the games per second; exits 1 on any violation.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/Cp932.h"
#include "scores/ScoreFile.h"
#include "tests/support/GameScript.h"

namespace vek {
namespace {

using testing::GameWatcher;
using testing::Harness;
using testing::HarnessOptions;
using testing::ScriptedPerson;
using Bytes = std::vector<std::uint8_t>;

// One row of a table as the file holds it: total and date text.
struct Row {
    int ten;
    std::string ymd;
    std::string name;  // 14 bytes of code page 932
};

int Int16At(const Bytes& b, std::size_t at) { return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8)); }
std::string TextAt(const Bytes& b, std::size_t at, std::size_t n) {
    return std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
}

// The tables of a 360-byte record: best names at 0, dates at 140, totals at
// 220; worst names at 240, dates at 310, totals at 350.
std::vector<Row> Table(const Bytes& b, bool best) {
    std::vector<Row> rows;
    const int n = best ? 10 : 5;
    for (int k = 0; k < n; ++k)
        rows.push_back(
            best ? Row{Int16At(b, 220 + 2 * k), TextAt(b, 140 + 8 * k, 8), TextAt(b, 14 * k, 14)}
                 : Row{Int16At(b, 350 + 2 * k), TextAt(b, 310 + 8 * k, 8), TextAt(b, 240 + 14 * k, 14)});
    return rows;
}

// The insertion rule: above the first row that is beaten, or tied with a date not later.
void Insert(std::vector<Row>& rows, const Row& entry, bool best) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool beaten = best ? rows[i].ten < entry.ten : rows[i].ten > entry.ten;
        if (beaten || (rows[i].ten == entry.ten && rows[i].ymd <= entry.ymd)) {
            rows.insert(rows.begin() + static_cast<long>(i), entry);
            rows.pop_back();
            return;
        }
    }
}

Bytes DefaultRecord() {
    Bytes b(360, 0);
    for (int k = 0; k < 10; ++k) {
        std::string name = ".....";
        name.resize(14, ' ');
        std::copy(name.begin(), name.end(), b.begin() + 14 * k);
        const std::string ymd = "96.01.01";
        std::copy(ymd.begin(), ymd.end(), b.begin() + 140 + 8 * k);
        b[220 + 2 * k] = 100;
    }
    for (int k = 0; k < 5; ++k) {
        std::string name = ".....";
        name.resize(14, ' ');
        std::copy(name.begin(), name.end(), b.begin() + 240 + 14 * k);
        const std::string ymd = "96.01.01";
        std::copy(ymd.begin(), ymd.end(), b.begin() + 310 + 8 * k);
    }
    return b;
}

struct Outcome {
    int violations = 0;
    Bytes scoreFile;
};

Outcome PlayOne(std::uint32_t seed, const Bytes& scoreBefore) {
    Outcome out;
    HarnessOptions options;
    options.seed = seed;
    Harness h(options);
    std::ofstream(h.ctx.ScorePath(), std::ios::binary)
        .write(reinterpret_cast<const char*>(scoreBefore.data()),
               static_cast<std::streamsize>(scoreBefore.size()));
    const int drawOption = static_cast<int>(seed % 4);
    const int manual = (seed / 4) % 2 == 0 ? -1 : 0;
    h.AnswerName(u"alice");
    testing::AnswerDraw(h, drawOption);
    if (h.Start() != std::nullopt) {
        std::fprintf(stderr, "seed %u: the program ended while starting\n", seed);
        out.violations = 1;
        return out;
    }
    if ((h.ctx.ConfData.Manual == -1) != (manual == -1)) h.main->mnu_Auto.RaiseClick();
    GameWatcher watcher(h);
    std::array<int, 4> totals{};
    testing::AnswerScoreWindows(h, [&] {
        watcher.RecordScoredRound();
        for (int p = 0; p < 4; ++p) totals[p] += watcher.rounds.back().points[p];
    });
    ScriptedPerson person(h);
    person.Start();
    testing::PressF2(h);
    const GameRecord& g = h.ctx.GameData;
    try {
        h.pump.RunUntil([&] { return watcher.rounds.size() >= 5 && g.Phase == PhasePlay; });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "seed %u: %s\n", seed, e.what());
        ++out.violations;
    }
    person.Stop();
    out.violations += watcher.failures + person.refused;
    if (person.refused > 0)
        std::fprintf(stderr, "seed %u: %d playable cards refused\n", seed, person.refused);

    // The score file: the previous tables with this game's four totals inserted.
    out.scoreFile = h.folder.Read(h.ctx.ScorePath().filename());
    if (out.scoreFile.size() != 360) {
        std::fprintf(stderr, "seed %u: the score file holds %zu bytes\n", seed, out.scoreFile.size());
        ++out.violations;
        return out;
    }
    const Bytes& before = scoreBefore.empty() ? DefaultRecord() : scoreBefore;
    std::vector<Row> best = Table(before, true), worst = Table(before, false);
    const std::string ymd = "26.12.21";  // the harness's date
    const std::u16string* names[4] = {&g.Name1, &g.Name2, &g.Name3, &g.Name4};
    Row entries[4];
    for (int p = 0; p < 4; ++p) {
        const auto field = EncodeField(*names[p], 14);
        entries[p] = Row{totals[p], ymd, std::string(field.begin(), field.end())};
    }
    for (const Row& e : entries) Insert(best, e, true);
    for (const Row& e : entries) Insert(worst, e, false);
    const std::vector<Row> bestFile = Table(out.scoreFile, true), worstFile = Table(out.scoreFile, false);
    for (std::size_t k = 0; k < best.size(); ++k)
        if (best[k].ten != bestFile[k].ten || best[k].ymd != bestFile[k].ymd ||
            best[k].name != bestFile[k].name) {
            std::fprintf(stderr, "seed %u: best row %zu is %d %s, not %d %s\n", seed, k, bestFile[k].ten,
                         bestFile[k].ymd.c_str(), best[k].ten, best[k].ymd.c_str());
            ++out.violations;
        }
    for (std::size_t k = 0; k < worst.size(); ++k)
        if (worst[k].ten != worstFile[k].ten || worst[k].ymd != worstFile[k].ymd ||
            worst[k].name != worstFile[k].name) {
            std::fprintf(stderr, "seed %u: worst row %zu is %d %s, not %d %s\n", seed, k, worstFile[k].ten,
                         worstFile[k].ymd.c_str(), worst[k].ten, worst[k].ymd.c_str());
            ++out.violations;
        }
    int sum = 0;
    for (int t : totals) sum += t;
    if (sum != 0) {
        std::fprintf(stderr, "seed %u: the game totals sum to %d\n", seed, sum);
        ++out.violations;
    }
    return out;
}

}  // namespace
}  // namespace vek

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);  // the watcher reports through GoogleTest
    const long games = argc > 1 ? std::atol(argv[1]) : 1000;
    const std::uint32_t first = argc > 2 ? static_cast<std::uint32_t>(std::atol(argv[2])) : 1u;
    int violations = 0, badGames = 0;
    std::vector<std::uint8_t> scoreFile;  // empty: the first game creates the file
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < games; ++i) {
        const std::uint32_t seed = first + static_cast<std::uint32_t>(i);
        vek::Outcome o = vek::PlayOne(seed, scoreFile);
        violations += o.violations;
        badGames += o.violations > 0;
        if (o.scoreFile.size() == 360) scoreFile = std::move(o.scoreFile);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld games from seed %u: %d violations in %d games; %.2f s, %.1f games/s\n", games, first,
                violations, badGames, seconds, games / seconds);
    return violations == 0 ? 0 : 1;
}
