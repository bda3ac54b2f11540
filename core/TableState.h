#pragma once
// The module-level state of the table that several parts of the game share.
#include <array>
#include <string>

#include "core/Constants.h"

namespace vek {

using HandList = std::array<int, HandCells>;

struct TableState {
    std::array<int, CardCount + 1> Deck{};
    HandList HoldCard{};
    int HoldSu = 0;
    HandList PlayerCard1{}, PlayerCard2{}, PlayerCard3{}, PlayerCard4{};
    int PlayerLast1 = 0, PlayerLast2 = 0, PlayerLast3 = 0, PlayerLast4 = 0;
    HandList SortList{};
    int SortLast = 0;
    int LeaveCard = 0;
    int YamaCard = 0;
    int CardClick = 0, YamaClick = 0, ColorClick = 0, HoldClick = 0, LeaveClick = 0;
    int WinOn = 0;
    int WinPlayer = 0;
    int DispPlayer = 0;
    // 1 from a ColorDraw's penalty to the next redraw. The penalty's draws clear
    // LeaveOn, yet for that redraw the ColorDraw is the card just laid.
    int ColorDrawDealt = 0;
    int ColSu0 = 0, ColSu1 = 0, ColSu2 = 0, ColSu3 = 0;
    int ThinkNear = 0, ThinkYama = 0, ThinkDraw = 0, ThinkColor = 0, ThinkSelect = 0;
    // Results of SetCardInfo: they describe the card decoded last.
    int CardCol = 0, CardNum = 0, CardImgNo = 0;
    int ActiveDone = 0;
    int StartOk = 0;
    int DialogOn = 0;
    std::u16string UserName = std::u16string(21, u'\0');
    std::u16string InputName = std::u16string(20, u'\0');
    int UserConf = 0;
    int VerMajor = 0, VerMinor = 0, VerRevision = 0;

    HandList& PlayerCard(int p);
    int& PlayerLast(int p);
};

}  // namespace vek
