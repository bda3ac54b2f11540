#include <algorithm>

#include "core/Helpers.h"
#include "game/frm_Main.h"

namespace vek {

namespace {

constexpr int PileMove = 200;  // twips up and to the left while a card is taken

bool HeldOrOnTable(int owner) { return (owner >= 1 && owner <= 4) || owner == OwnerLeave; }

// Takes the card of the lowest cell still holding one.
int TakeFromPile(GameRecord& game) {
    for (int& cell : game.Yama) {
        if (cell != NoCard) {
            const int card = cell;
            cell = NoCard;
            return card;
        }
    }
    return NoCard;
}

}  // namespace

void frm_Main::ShuffleCard() {
    auto& deck = ctx_.table.Deck;
    std::fill(deck.begin(), deck.begin() + CardCount, NoCard);
    for (int i = 0; i < CardCount; ++i) {
        // The a-th free cell, counted from cell 0: every free cell equally likely.
        const int a = GetRandom(ctx_.random, CardCount - i) + 1;
        int freeSeen = 0;
        for (int j = 0; j < CardCount; ++j) {
            if (deck[j] != NoCard) continue;
            if (++freeSeen == a) {
                deck[j] = i;
                break;
            }
        }
    }
}

int frm_Main::GetCard() {
    DisplayGetYama();
    GameRecord& game = ctx_.GameData;
    int card = TakeFromPile(game);
    if (card == NoCard) {
        // Only the discards come back; a discarded ColorDraw stays out until the next deal.
        ShuffleCard();
        auto& deck = ctx_.table.Deck;
        for (int j = 0; j < CardCount; ++j) {
            const int c = deck[j];
            if (HeldOrOnTable(game.CardOwner[c]) || c >= FirstColorDraw) deck[j] = NoCard;
            game.Yama[j] = deck[j];
        }
        card = TakeFromPile(game);
    }
    game.LeaveOn = 0;
    return card;
}

void frm_Main::GetDrawCard(int p) {
    GameRecord& game = ctx_.GameData;
    const int n = game.DrawRen * (game.DrawSet + 1);
    for (int k = 0; k < n; ++k) {
        const int c = GetCard();
        if (c == NoCard) {
            game.YamaEnd = 1;
            break;
        }
        game.CardOwner[c] = p;
    }
    game.DrawRen = 0;
}

void frm_Main::SortCard(int s) {
    auto& list = ctx_.table.SortList;
    // The exchange cell follows the last card; a list longer than the deck
    // would push it past the end, so such a list is sorted as its first 108 cards.
    const int last = std::min(ctx_.table.SortLast, static_cast<int>(list.size()) - 2);
    const int hold = last + 1;
    for (int i = 0; i <= last; ++i) {
        for (int j = i + 1; j <= last; ++j) {
            const bool swap = s == 0 ? list[i] > list[j] : list[i] < list[j];
            if (!swap) continue;
            list[hold] = list[i];
            list[i] = list[j];
            list[j] = list[hold];
        }
    }
}

void frm_Main::DisplayGetYama() {
    if (ctx_.ConfData.DispYama != 1) return;
    img_Yama.SetTop(img_Yama.Top() - PileMove);
    img_Yama.SetLeft(img_Yama.Left() - PileMove);
    WaitTime(Env().Pump(), 0.1f);
    img_Yama.SetTop(img_Yama.Top() + PileMove);
    img_Yama.SetLeft(img_Yama.Left() + PileMove);
}

}  // namespace vek
