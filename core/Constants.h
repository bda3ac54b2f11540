#pragma once
// The game's named constants; the card vocabulary is in core/Cards.h.
#include "core/Cards.h"

namespace vek {

constexpr int OwnerNone = -1;   // in the draw pile or discarded
constexpr int OwnerLeave = 9;   // face up on the table
constexpr int HoldNone = 100;   // CheckHoldCard: nothing may be played
constexpr int LeaveOk = 0;
constexpr int LeaveNg = 1;
constexpr int DirLeft = 1;      // order 1, 2, 3, 4
constexpr int DirRight = 0;     // order 1, 4, 3, 2

constexpr int MessDraw = 1;
constexpr int MessRev = 2;
constexpr int MessSkip = 3;
constexpr int MessCol = 4;
constexpr int MessColDraw = 5;
constexpr int MessReach = 6;
constexpr int MessWin = 7;
constexpr int MessErr = 8;

constexpr int SelectFirst = 0;
constexpr int SelectLast = 1;
constexpr int SelectRandom = -1;

constexpr int PhaseOpen = 1;
constexpr int PhaseDrawSet = 11;
constexpr int PhaseDeal = 41;
constexpr int PhasePlay = 51;
constexpr int PhaseScore = 61;

constexpr double RetryMax = 100000;

// Every hand list has room for the whole deck plus the exchange cell of the
// sort, so no hand can overflow; the table shows at most 52 cards per hand.
constexpr int HandCells = CardCount + 1;
constexpr int ShownHandCards = 52;

}  // namespace vek
