// Every balloon at every seat: its text in the oval of that player's place,
// and no other.
#include <gtest/gtest.h>

#include "tests/support/BalloonLog.h"
#include "tests/support/Harness.h"

namespace vek {
namespace {

using testing::BalloonLog;
using testing::Harness;
using testing::SeenBalloon;

TEST(BalloonSeats, EachMessageShowsItsTextAtEachPlayersPlace) {
    const char16_t* const texts[8] = {u"ひけ!!",       u"逆まわり!!", u"じゃ～んぷ!!", u"ちぇ～んじ!!",
                                      u"おみま～い!!", u"あと１枚!!", u"あがり!!",     u"ちがいまっせ!!"};
    Harness h;
    h.main = std::make_unique<frm_Main>(h.ctx);
    h.main->Load();  // default settings: every balloon on
    for (int mno = 1; mno <= 8; ++mno) {
        for (int p = 1; p <= 4; ++p) {
            SCOPED_TRACE(::testing::Message() << "message " << mno << ", player " << p);
            BalloonLog log(h.pump, *h.main);
            h.main->DisplayMess(p, mno);
            EXPECT_EQ(log.Seen(), (std::vector<SeenBalloon>{{p - 1, texts[mno - 1]}}))
                << testing::Describe(log.Seen());
            EXPECT_FALSE(log.Faulty());
        }
    }
}

}  // namespace
}  // namespace vek
