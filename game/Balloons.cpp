#include "core/Helpers.h"
#include "game/frm_Main.h"

namespace vek {

namespace {

struct Balloon {
    const char16_t* text;
    int ConfRecord::*switchOn;
};

// By message number, MessDraw (1) to MessErr (8).
constexpr Balloon Balloons[8] = {
    {u"ひけ!!", &ConfRecord::HukiDraw},          {u"逆まわり!!", &ConfRecord::HukiRev},
    {u"じゃ～んぷ!!", &ConfRecord::HukiSkip},    {u"ちぇ～んじ!!", &ConfRecord::HukiCol},
    {u"おみま～い!!", &ConfRecord::HukiColDraw}, {u"あと１枚!!", &ConfRecord::HukiReach},
    {u"あがり!!", &ConfRecord::HukiWin},         {u"ちがいまっせ!!", &ConfRecord::HukiErr},
};

// The chosen speed cell holds -1; the slow cell wins when several do.
float BalloonSeconds(const ConfRecord& conf) {
    if (conf.OptHuki[0] == -1) return 0.9f;
    if (conf.OptHuki[1] == -1) return 0.5f;
    return 0.2f;
}

}  // namespace

void frm_Main::DisplayMess(int p, int mno) {
    // Nobody passes other numbers; refusing them keeps every index inside the arrays.
    if (mno < MessDraw || mno > MessErr || p < 1 || p > 4) return;
    const Balloon& balloon = Balloons[mno - 1];
    const ConfRecord& conf = ctx_.ConfData;
    if (conf.*balloon.switchOn != 1) return;

    auto hideAll = [this] {
        for (int k = 0; k < 4; ++k) shp_Mess(k).SetVisible(false);
        for (int k = 0; k < 4; ++k) lbl_MessAt(k).SetVisible(false);
    };
    hideAll();
    for (int k = 0; k < 4; ++k) lbl_MessAt(k).SetCaption(balloon.text);
    shp_Mess(p - 1).SetVisible(true);
    lbl_MessAt(p - 1).SetVisible(true);
    // Clicks, menus and ticks keep running meanwhile; a balloon shown by one of
    // them replaces this one, and both calls end with every balloon hidden.
    WaitTime(Env().Pump(), BalloonSeconds(conf));
    hideAll();
}

}  // namespace vek
