// The by-player accessors of the game record and the table state: each
// player number reaches its own field.
#include <gtest/gtest.h>

#include "core/GameRecord.h"
#include "core/TableState.h"

namespace vek {
namespace {

TEST(PlayerFields, EachPlayerNumberReachesItsOwnField) {
    GameRecord g;
    TableState t;
    const struct {
        int p;
        const std::u16string* name;
        const int* win;
        const std::array<int, 5>* point;
        const HandList* cards;
        const int* last;
    } rows[] = {
        {1, &g.Name1, &g.Win1, &g.Point1, &t.PlayerCard1, &t.PlayerLast1},
        {2, &g.Name2, &g.Win2, &g.Point2, &t.PlayerCard2, &t.PlayerLast2},
        {3, &g.Name3, &g.Win3, &g.Point3, &t.PlayerCard3, &t.PlayerLast3},
        {4, &g.Name4, &g.Win4, &g.Point4, &t.PlayerCard4, &t.PlayerLast4},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.p);
        EXPECT_EQ(&g.Name(r.p), r.name);
        EXPECT_EQ(&g.Win(r.p), r.win);
        EXPECT_EQ(&g.Point(r.p), r.point);
        EXPECT_EQ(&t.PlayerCard(r.p), r.cards);
        EXPECT_EQ(&t.PlayerLast(r.p), r.last);
    }
}

}  // namespace
}  // namespace vek
