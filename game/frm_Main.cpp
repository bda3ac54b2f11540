/*
 * Builds the table window and brings it to the point where a game can be started. The constructor
 * creates the controls and the pictures, then places the controls and connects menus, clicks and
 * the timer to their handlers. Loading completes the hand images, hides the table and reads the
 * settings; the first activation then runs the name dialog and enables the start command. All of
 * it works on one Context held by reference, so the dialogs, the turn engine and this window see
 * the same record, table state and settings.
 */
#include "game/frm_Main.h"

#include "core/CardPictures.h"
#include "core/Cards.h"
#include "core/Helpers.h"
#include "platform/Cp932.h"
#include "platform/UserName.h"
#include "records/TrimSpace.h"
#include "settings/ConfFile.h"
#include "settings/frm_Name.h"

namespace vek {

using namespace forms;

namespace {
constexpr Color Yellow{255, 255, 0};
constexpr Color Red{255, 0, 0};
// Measures are in units of 15 to the pixel, so a card is 1080 / 15 = 72 by 1500 / 15 = 100 pixels.
constexpr int CardWidth = 1080;
constexpr int CardHeight = 1500;

Font WindowFont(double size = 12, bool bold = false, bool italic = false) {
    Font f;
    f.size = size;
    f.bold = bold;
    f.italic = italic;
    return f;
}
}  // namespace

// Members are built in the order the class declares them, not the order written here: the controls
// first, ctx_ and pictures_ last. The two calls in the body need all of them, and DefineLayout
// takes its pictures from pictures_.
frm_Main::frm_Main(Context& ctx)
    : Form(ctx.env, "frm_Main"),
      img_Card(*this, "img_Card"),
      lbl_Name0(*this, "lbl_Name0"),
      lbl_Name1(*this, "lbl_Name1"),
      lbl_Name2(*this, "lbl_Name2"),
      lbl_Name3(*this, "lbl_Name3"),
      lbl_Win0(*this, "lbl_Win0"),
      lbl_Win1(*this, "lbl_Win1"),
      lbl_Win2(*this, "lbl_Win2"),
      lbl_Win3(*this, "lbl_Win3"),
      lbl_Color(*this, "lbl_Color"),
      img_Left(*this, "img_Left"),
      img_Right(*this, "img_Right"),
      lbl_Draw(*this, "lbl_Draw"),
      lbl_DrawSu(*this, "lbl_DrawSu"),
      img_Card0(*this, "img_Card0"),
      img_Card1(*this, "img_Card1"),
      img_Card2(*this, "img_Card2"),
      img_Card3(*this, "img_Card3"),
      img_Yama(*this, "img_Yama"),
      img_Leave(*this, "img_Leave"),
      shp_Mess0(*this, "shp_Mess0"),
      shp_Mess1(*this, "shp_Mess1"),
      shp_Mess2(*this, "shp_Mess2"),
      shp_Mess3(*this, "shp_Mess3"),
      lbl_Mess0(*this, "lbl_Mess0"),
      lbl_Mess1(*this, "lbl_Mess1"),
      lbl_Mess2(*this, "lbl_Mess2"),
      lbl_Mess3(*this, "lbl_Mess3"),
      lin_Think0(*this, "lin_Think0"),
      lin_Think1(*this, "lin_Think1"),
      lin_Think2(*this, "lin_Think2"),
      lin_Think3(*this, "lin_Think3"),
      cmd_Hold(*this, "cmd_Hold"),
      cmd_Leave(*this, "cmd_Leave"),
      Picture1(*this, "Picture1"),
      lbl_Mess(*this, "lbl_Mess"),
      tim_Game(*this, "tim_Game"),
      mnu_Game(*this, "mnu_Game", u"ゲーム(&G)"),
      mnu_Start(*this, "mnu_Start", u"ゲーム開始(&S)", &mnu_Game),
      mnu_Sep10(*this, "mnu_Sep10", u"-", &mnu_Game),
      mnu_Exit(*this, "mnu_Exit", u"ゲーム終了(&X)", &mnu_Game),
      mnu_Info(*this, "mnu_Info", u"情報(&I)"),
      mnu_Score(*this, "mnu_Score", u"スコア(&S)", &mnu_Info),
      mnu_Hiscore(*this, "mnu_Hiscore", u"ハイスコア(&H)", &mnu_Info),
      mnu_Option(*this, "mnu_Option", u"オプション(&O)"),
      mnu_Huki(*this, "mnu_Huki", u"吹き出し(&F)", &mnu_Option),
      mnu_Speed(*this, "mnu_Speed", u"スピード(&S)", &mnu_Option),
      mnu_Auto(*this, "mnu_Auto", u"手動(&H)", &mnu_Option),
      mnu_Player(*this, "mnu_Player", u"対戦者(&P)", &mnu_Option),
      mnu_Help(*this, "mnu_Help", u"ヘルプ(&H)"),
      mnu_Mokuji(*this, "mnu_Mokuji", u"目次(&C)", &mnu_Help),
      mnu_Sep41(*this, "mnu_Sep41", u"-", &mnu_Help),
      mnu_Ver(*this, "mnu_Ver", u"バージョン情報(&A)", &mnu_Help),
      ctx_(ctx),
      pictures_(RegisterTablePictures(ctx.env.Pictures())) {
    DefineLayout();
    DefineMenu();
}

// Sets places and looks only. What is visible at the start is settled later by ClearTable, and
// InitTable reads several of the positions given here to place the images it adds.
void frm_Main::DefineLayout() {
    SetCaption(ctx_.app.title);
    SetBackColor(Color{0, 128, 0});
    SetFont(WindowFont());
    SetIcon(pictures_.icon);
    SetBorderStyle(BorderStyle::Sizable);
    // Client area 510 x 407 pixels; the outer size adds an ordinary frame,
    // its caption and the menu bar.
    SetClientSize(7650, 6105);
    SetSize(7650 + 2 * 60, 6105 + 2 * 60 + 270 + 285);

    // The picture store lies outside the client area and is never shown.
    for (int i = 0; i < PictureCount; ++i) {
        Image& store = img_Card.Define(i);
        // Eleven to a row, 120 apart: picture 12 gets column 1 of row 1, at 7920, 6420, beyond the
        // 7650 by 6105 client area.
        store.Move(7800 + (i % 11) * 120, 6300 + (i / 11) * 120, CardWidth, CardHeight);
        store.SetPicture(pictures_.card[i]);
    }

    struct Place {
        int left, top;
    };
    const Place names[4] = {{1080, 3720}, {0, 720}, {720, 240}, {5760, 720}};
    const Place winners[4] = {{1080, 3480}, {0, 480}, {1440, 0}, {6360, 480}};
    for (int k = 0; k < 4; ++k) {
        Label& name = lbl_Name(k);
        name.Move(names[k].left, names[k].top, 0, 0);
        name.SetAutoSize(true);
        Label& win = lbl_Win(k);
        win.Move(winners[k].left, winners[k].top, 0, 0);
        win.SetCaption(u"Ｗｉｎｎｅｒ");
        win.SetForeColor(Red);
        win.SetFont(WindowFont(12, true, true));
        win.SetTransparent(true);
        win.SetAutoSize(true);
    }

    for (int i = 0; i < ColourCount; ++i) {
        Label& colour = lbl_Color.Define(i);
        // The step of 360 is less than the height of 372, so neighbouring labels overlap by 12 and
        // their borders meet.
        colour.Move(5040, 1800 + 360 * i, 612, 372);
        colour.SetBorder(true);
        colour.SetBackColor(CardColour(i));
    }

    img_Left.Move(600, 4560, 480, 480);
    img_Left.SetPicture(pictures_.arrowLeft);
    img_Right.Move(6480, 4560, 480, 480);
    img_Right.SetPicture(pictures_.arrowRight);

    lbl_Draw.Move(6000, 5160, 0, 0);
    lbl_Draw.SetForeColor(Yellow);
    lbl_Draw.SetFont(WindowFont(9.75));
    lbl_Draw.SetAutoSize(true);
    lbl_DrawSu.Move(6600, 5400, 0, 0);
    lbl_DrawSu.SetForeColor(colors::White);
    lbl_DrawSu.SetFont(WindowFont(10.5, true));
    lbl_DrawSu.SetAutoSize(true);

    // Hand images defined with the window; InitTable creates the rest.
    auto defineCard = [this](ControlArray<Image>& hand, int i, int left, int top) {
        Image& card = hand.Define(i);
        card.Move(left, top, CardWidth, CardHeight);
        card.SetPicture(pictures_.card[BackPicture]);
    };
    // Images 0 to 12 fill the first row and 13 opens the second; 26 and 39 below open the third
    // and fourth. InitTable takes the column from the first row and the height from these row
    // openers, so moving one of them moves its whole column or row.
    for (int i = 0; i <= 13; ++i) defineCard(img_Card0, i, 1080 + 360 * (i % 13), 4080 + 360 * (i / 13));
    defineCard(img_Card0, 26, 1080, 4080 + 360 * 2);
    defineCard(img_Card0, 39, 1080, 4080 + 360 * 3);
    // The first ten cards of each opponent fix the ten slots; InitTable lays further cards into
    // the same slots, one layer further out for every ten.
    for (int i = 0; i <= 9; ++i) {
        defineCard(img_Card1, i, 0, 960 + 240 * i);
        defineCard(img_Card2, i, 2400 + 240 * i, 0);
        defineCard(img_Card3, i, 6480, 960 + 240 * i);
    }

    img_Yama.Move(2640, 1800, CardWidth, CardHeight);
    img_Yama.SetPicture(pictures_.card[BackPicture]);
    img_Leave.Move(3840, 1800, CardWidth, CardHeight);
    img_Leave.SetPicture(pictures_.card[BackPicture]);

    const Place ovals[4] = {{3240, 3600}, {600, 2040}, {3240, 960}, {5160, 2040}};
    const int ovalWidths[4] = {1692, 1572, 1692, 1692};
    const Place texts[4] = {{3720, 3960}, {960, 2400}, {3720, 1320}, {5640, 2400}};
    for (int k = 0; k < 4; ++k) {
        Shape& oval = shp_Mess(k);
        oval.Move(ovals[k].left, ovals[k].top, ovalWidths[k], 972);
        oval.SetShape(ShapeKind::Oval);
        oval.SetFillSolid(true);
        oval.SetFillColor(colors::White);
        Label& text = lbl_MessAt(k);
        text.Move(texts[k].left, texts[k].top, 0, 0);
        text.SetAlignment(Alignment::Center);
        // The label keeps its place; its text centres on the oval beneath it.
        text.SetTextRoom(&oval);
        text.SetAutoSize(true);
        text.SetFont(WindowFont(11.25));
    }

    // Each line starts at the left edge of the name of the same place, 240 below its top, and is
    // 1680 long. DisplayGamePlayer shows the one of the player to move, so a name and its line
    // must be moved together.
    lin_Think0.SetEnds(1080, 3960, 2760, 3960);
    lin_Think0.SetBorderWidth(4);
    lin_Think1.SetEnds(0, 960, 1680, 960);
    lin_Think2.SetEnds(720, 480, 2400, 480);
    lin_Think3.SetEnds(5760, 960, 7440, 960);
    for (int k = 0; k < 4; ++k) {
        lin_Think(k).SetBorderColor(Yellow);
        if (k != 0) lin_Think(k).SetBorderWidth(3);
    }

    cmd_Hold.Move(2640, 3360, 852, 372);
    cmd_Hold.SetCaption(u"出さない");
    cmd_Hold.SetFont(WindowFont(9));
    cmd_Leave.Move(3840, 3360, 852, 372);
    cmd_Leave.SetCaption(u"出す");
    cmd_Leave.SetFont(WindowFont(9));

    Picture1.Move(0, 5730, 7650, 375);
    Picture1.SetAlignBottom(true);
    // Within the bar from here on, so the 0, 0 below is the bar's corner. The bar itself fills the
    // bottom of the client area: 5730 + 375 = 6105.
    lbl_Mess.SetContainer(&Picture1);
    lbl_Mess.Move(0, 0, 8052, 372);
    lbl_Mess.SetTransparent(true);

    // An interval of 0 keeps the timer idle; NextGamePlayer sets 200 to bring the next tick.
    tim_Game.SetInterval(0);
}

// The handlers hold a bare this. The controls are members of the window, so no handler stored in
// them outlives it.
void frm_Main::DefineMenu() {
    mnu_Start.SetShortcut(keys::F2);
    mnu_Mokuji.SetShortcut(keys::F1);
    // A starting value; SetPlayer sets the mark again from the settings.
    mnu_Auto.SetChecked(true);
    mnu_Exit.Click = [this] { mnu_Exit_Click(); };
    mnu_Start.Click = [this] { mnu_Start_Click(); };
    mnu_Score.Click = [this] { mnu_Score_Click(); };
    mnu_Hiscore.Click = [this] { mnu_Hiscore_Click(); };
    mnu_Huki.Click = [this] { mnu_Huki_Click(); };
    mnu_Speed.Click = [this] { mnu_Speed_Click(); };
    mnu_Auto.Click = [this] { mnu_Auto_Click(); };
    mnu_Player.Click = [this] { mnu_Player_Click(); };
    mnu_Mokuji.Click = [this] { mnu_Mokuji_Click(); };
    mnu_Ver.Click = [this] { mnu_Ver_Click(); };
    // Of the four hands only the person's gets a click handler, which receives the index of the
    // image clicked.
    img_Card0.Click = [this](int index) { img_Card0_Click(index); };
    img_Yama.Click = [this] { img_Yama_Click(); };
    lbl_Color.Click = [this](int index) { lbl_Color_Click(index); };
    cmd_Hold.Click = [this] { cmd_Hold_Click(); };
    cmd_Leave.Click = [this] { cmd_Leave_Click(); };
    tim_Game.OnTimer = [this] { tim_Game_Timer(); };
}

// The mask keeps the index within the four places, so a wrong one wraps round and never reads past
// the array: 4 gives place 0, -1 gives place 3. The accessors below do the same.
Label& frm_Main::lbl_Name(int k) {
    Label* all[4] = {&lbl_Name0, &lbl_Name1, &lbl_Name2, &lbl_Name3};
    return *all[k & 3];
}
Label& frm_Main::lbl_Win(int k) {
    Label* all[4] = {&lbl_Win0, &lbl_Win1, &lbl_Win2, &lbl_Win3};
    return *all[k & 3];
}
Shape& frm_Main::shp_Mess(int k) {
    Shape* all[4] = {&shp_Mess0, &shp_Mess1, &shp_Mess2, &shp_Mess3};
    return *all[k & 3];
}
Label& frm_Main::lbl_MessAt(int k) {
    Label* all[4] = {&lbl_Mess0, &lbl_Mess1, &lbl_Mess2, &lbl_Mess3};
    return *all[k & 3];
}
Line& frm_Main::lin_Think(int k) {
    Line* all[4] = {&lin_Think0, &lin_Think1, &lin_Think2, &lin_Think3};
    return *all[k & 3];
}
// Place k shows the hand of player k + 1, as DisplayTable pairs them.
ControlArray<Image>& frm_Main::img_CardAt(int k) {
    ControlArray<Image>* all[4] = {&img_Card0, &img_Card1, &img_Card2, &img_Card3};
    return *all[k & 3];
}

// The qualifier is needed: without it the name would find this member, not the free function. The
// result lands in the table's CardCol, CardNum and CardImgNo, so each call overwrites the last
// card's values and a caller must copy what it still needs.
void frm_Main::SetCardInfo(int c) { vek::SetCardInfo(ctx_.table, c); }

// Copies the whole record. Names and winner marks are drawn from this copy, so a later change to
// GameData does not reach them until the copy is renewed.
void frm_Main::SetDisplay() { ctx_.DisplayData = ctx_.GameData; }

// Runs once, from Form_Load, since it adds images that must not exist yet. The opponents command
// stays disabled until SetPlayer has run.
void frm_Main::InitTable() {
    mnu_Player.SetEnabled(false);
    for (int i = 0; i < PictureCount; ++i) img_Card(i).SetVisible(false);

    for (int i = 14; i <= 51; ++i)
        if (i != 26 && i != 39) img_Card0.Load(i);
    for (int i = 10; i <= 51; ++i) {
        img_Card1.Load(i);
        img_Card2.Load(i);
        img_Card3.Load(i);
    }

    for (int i = 14; i <= 51; ++i) {
        if (i == 26 || i == 39) continue;
        // Image 30 takes its left from image 4 (2520) and its top from image 26 (4800).
        img_Card0(i).Move(img_Card0(i % 13).Left(), img_Card0(13 * (i / 13)).Top());
    }
    int x = img_Card1(0).Left();
    for (int i = 10; i <= 51; ++i) {
        // Steps outward at 10, 20, 30, 40 and 50, so the layers lie at -200 down to -1000 and the
        // last still shows a strip 80 wide. The top hand moves up and the right hand moves right
        // in the same way.
        if (i % 10 == 0) x -= 200;
        img_Card1(i).Move(x, img_Card1(i % 10).Top());
    }
    int y = img_Card2(0).Top();
    for (int i = 10; i <= 51; ++i) {
        if (i % 10 == 0) y -= 200;
        img_Card2(i).Move(img_Card2(i % 10).Left(), y);
    }
    x = img_Card3(0).Left();
    for (int i = 10; i <= 51; ++i) {
        if (i % 10 == 0) x += 200;
        img_Card3(i).Move(x, img_Card3(i % 10).Top());
    }

    // Each call brings its control to the front, so the order of the calls is the stacking: later
    // cards cover earlier ones, and the balloons come above cards and buttons. The ovals must go
    // before their texts, or they would hide them.
    for (int i = 0; i <= 51; ++i) {
        img_Card0(i).ZOrder();
        img_Card1(i).ZOrder();
        img_Card2(i).ZOrder();
        img_Card3(i).ZOrder();
    }
    img_Yama.ZOrder();
    img_Leave.ZOrder();
    cmd_Hold.ZOrder();
    cmd_Leave.ZOrder();
    for (int k = 0; k < 4; ++k) shp_Mess(k).ZOrder();
    for (int k = 0; k < 4; ++k) lbl_MessAt(k).ZOrder();
    for (int k = 0; k < 4; ++k) lin_Think(k).ZOrder();
}

void frm_Main::ClearTable() {
    // No player has the number -1, so the next tick of a round cannot take the table as already
    // shown.
    ctx_.table.DispPlayer = -1;
    cmd_Hold.SetVisible(false);
    cmd_Leave.SetVisible(false);
    img_Yama.SetVisible(false);
    img_Leave.SetVisible(false);
    for (int i = 0; i < 4; ++i) lbl_Color(i).SetVisible(false);
    for (int k = 0; k < 4; ++k) lbl_Name(k).SetVisible(false);
    for (int k = 0; k < 4; ++k) lbl_Name(k).SetTransparent(true);
    for (int k = 0; k < 4; ++k) {
        lbl_Win(k).SetVisible(false);
        shp_Mess(k).SetVisible(false);
        lbl_MessAt(k).SetVisible(false);
    }
    for (int k = 0; k < 4; ++k) lbl_MessAt(k).SetTransparent(true);
    img_Right.SetVisible(false);
    img_Left.SetVisible(false);
    // Touches all 52 images of every hand, so InitTable must have run before.
    for (int i = 0; i <= 51; ++i)
        for (int k = 0; k < 4; ++k) img_CardAt(k)(i).SetVisible(false);
    lbl_Draw.SetVisible(false);
    lbl_Draw.SetTransparent(true);
    for (int k = 0; k < 4; ++k) lin_Think(k).SetVisible(false);
    lbl_DrawSu.SetVisible(false);
    lbl_DrawSu.SetTransparent(true);
}

void frm_Main::InitData() {
    TableState& t = ctx_.table;
    t.ActiveDone = 0;
    t.StartOk = 0;
    // 0 when the name is empty or nothing but space; UserName must therefore be set before this
    // call.
    t.UserConf = TrimSpace(t.UserName).empty() ? 0 : 1;
    t.DialogOn = 0;
    t.VerMajor = ctx_.app.major;
    t.VerMinor = ctx_.app.minor;
    t.VerRevision = ctx_.app.revision;
}

void frm_Main::Form_Load() {
    CenterOnScreen();
    // Without a userNameCall the buffer is made from an empty optional.
    ctx_.table.UserName = UserNameBuffer(ctx_.userNameCall ? ctx_.userNameCall() : std::nullopt, 21);
    // Lets the window's Form_KeyDown see a key before the control that has the focus.
    SetKeyPreview(true);
    InitTable();
    ClearTable();
    ctx_.random.SeedFromClock(Env().Pump());
    InitData();
    // Must come before the first activation, because SetPlayer uses ConfData.
    ReadConf(ctx_);
    lbl_Mess.SetCaption(ctx_.app.title + u"へようこそ!!");
}

void frm_Main::Form_Activate() {
    if (ctx_.table.ActiveDone != 0) return;
    // Set before the dialog opens: a window is activated again when a modal dialog over it closes,
    // and that must not ask a second time.
    ctx_.table.ActiveDone = 1;
    SetPlayer();
}

void frm_Main::SetPlayer() {
    {
        // The inner block destroys the dialog before the table is set up; its answer is read from
        // InputName below.
        frm_Name dialog(ctx_, *this);
        dialog.ShowModal();
    }
    ctx_.RetrySu = 0;
    // A file error makes the whole body run again from its start, so it holds only steps that can
    // be repeated without harm.
    FileRetry(ctx_, u"SetPlayer", [this] {
        mnu_Auto.SetChecked(ctx_.ConfData.Manual != 0);
        mnu_Player.SetEnabled(true);
        mnu_Start.SetEnabled(true);
        ctx_.table.StartOk = 1;
        GameRecord& g = ctx_.GameData;
        g.Phase = PhaseOpen;
        // Names are brought to NameLength, which is why DisplayGamePlayer trims them before
        // showing one. The three opponents start blank.
        g.Name1 = FixText(ctx_.table.InputName, NameLength);
        g.Name2 = FixText(u" ", NameLength);
        g.Name3 = FixText(u" ", NameLength);
        g.Name4 = FixText(u" ", NameLength);
        lbl_Mess.SetCaption(u"ゲームを開始するには、F2を押して下さい。");
    });
}

void frm_Main::Form_Unload(int& cancel) {
    (void)cancel;  // the table never refuses to close
    ctx_.RetrySu = 0;
    // Nothing is saved: a game in progress is lost.
    tim_Game.Stop();
    // Comes after the timer has stopped, so no further tick starts on a closing table.
    Env().End(0);
}

// Closes by way of Form_Unload, so the menu and the window's own close button end the program
// alike.
void frm_Main::mnu_Exit_Click() { Unload(); }

}  // namespace vek
