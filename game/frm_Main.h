#pragma once
// The card table: the program's only top-level window.
#include <memory>

#include "core/Context.h"
#include "core/TablePictures.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"

namespace vek {

class frm_Main : public forms::Form {
public:
    explicit frm_Main(Context& ctx);

    Context& Ctx() const { return ctx_; }
    const TablePictures& Pictures() const { return pictures_; }

    // Cards, the record and the table (game/frm_Main.cpp).
    void SetCardInfo(int c);
    void SetDisplay();
    void InitTable();
    void ClearTable();
    void InitData();
    void SetPlayer();

    // Deck, hands and drawing (game/Deck.cpp).
    void ShuffleCard();
    int GetCard();
    void GetDrawCard(int p);
    void SortCard(int s);
    void DisplayGetYama();

    // Rules of play and turn order (game/Rules.cpp).
    int CheckHoldCard();
    int CheckLeave(int c);
    void NextGamePlayer();
    void SkipPlayer();

    // Speech balloons (game/Balloons.cpp).
    void DisplayMess(int p, int mno);

    // Table display (game/TableDisplay.cpp).
    void DisplayTable();
    void DisplayDrawSu();
    void DisplayGamePlayer();
    void DisplayPlayerName();
    void DisplayWinner();

    // The human player's moves (game/PlayerMoves.cpp).
    void DisplayColor();
    void GetYamaCard();
    void img_Card0_Click(int index);
    void img_Yama_Click();
    void lbl_Color_Click(int index);
    void cmd_Hold_Click();
    void cmd_Leave_Click();

    // Computer player (game/Computer.cpp).
    int CheckHoldColor();
    int CheckHoldDraw();
    int CheckHoldColNum();
    void CompLeaveDraw();
    void CompThink();
    void CompLeave(int c);

    // Round flow (game/RoundFlow.cpp).
    void GameStartOn();
    void GameStart();
    void NewGame();
    void SetScore();
    void mnu_Start_Click();

    // Turn engine (game/TurnEngine.cpp).
    void tim_Game_Timer();

    // Score file and score windows (game/ScoreCommands.cpp).
    void SetHiScore();
    void DisplayScore();
    void DisplayHiScore();
    void mnu_Score_Click();
    void mnu_Hiscore_Click();

    // Option, opponents and version dialogs, help (game/MenuCommands.cpp).
    void mnu_Huki_Click();
    void mnu_Speed_Click();
    void mnu_Auto_Click();
    void mnu_Player_Click();
    void mnu_Mokuji_Click();
    void mnu_Ver_Click();

    // Controls, in the order the window defines them (back to front).
    forms::ControlArray<forms::Image> img_Card;  // the hidden picture store
    forms::Label lbl_Name0, lbl_Name1, lbl_Name2, lbl_Name3;
    forms::Label lbl_Win0, lbl_Win1, lbl_Win2, lbl_Win3;
    forms::ControlArray<forms::Label> lbl_Color;
    forms::Image img_Left, img_Right;
    forms::Label lbl_Draw, lbl_DrawSu;
    forms::ControlArray<forms::Image> img_Card0, img_Card1, img_Card2, img_Card3;
    forms::Image img_Yama, img_Leave;
    forms::Shape shp_Mess0, shp_Mess1, shp_Mess2, shp_Mess3;
    forms::Label lbl_Mess0, lbl_Mess1, lbl_Mess2, lbl_Mess3;
    forms::Line lin_Think0, lin_Think1, lin_Think2, lin_Think3;
    forms::CommandButton cmd_Hold, cmd_Leave;
    forms::PictureBox Picture1;
    forms::Label lbl_Mess;
    forms::Timer tim_Game;

    forms::Menu mnu_Game, mnu_Start, mnu_Sep10, mnu_Exit;
    forms::Menu mnu_Info, mnu_Score, mnu_Hiscore;
    forms::Menu mnu_Option, mnu_Huki, mnu_Speed, mnu_Auto, mnu_Player;
    forms::Menu mnu_Help, mnu_Mokuji, mnu_Sep41, mnu_Ver;

    // Place k (0 bottom, 1 left, 2 top, 3 right).
    forms::Label& lbl_Name(int k);
    forms::Label& lbl_Win(int k);
    forms::Shape& shp_Mess(int k);
    forms::Label& lbl_MessAt(int k);
    forms::Line& lin_Think(int k);
    forms::ControlArray<forms::Image>& img_CardAt(int k);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;
    void Form_KeyDown(int& keyCode, int shift) override;  // game/RoundFlow.cpp

private:
    void DefineLayout();
    void DefineMenu();
    void mnu_Exit_Click();

    Context& ctx_;
    TablePictures pictures_;
};

}  // namespace vek
