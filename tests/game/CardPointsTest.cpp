// What each kind of card left in a hand costs at the end of a round, kind by kind.
#include <gtest/gtest.h>

#include "game/Scoring.h"

namespace vek {
namespace {

TEST(CardPointsTable, EveryKindCostsItsPoints) {
    const struct {
        int kind, points;
    } rows[] = {
        {0, 0},   {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {6, 6},   {7, 7},
        {8, 8},   {9, 9},   {10, 10}, {11, 10}, {12, 10}, {52, 30}, {53, 30},
    };
    for (const auto& r : rows) EXPECT_EQ(CardPoints(r.kind), r.points) << "kind " << r.kind;
}

}  // namespace
}  // namespace vek
