#pragma once
// Option-button groups and the record cells that keep them.
#include <array>
#include <cstddef>

#include "platform/forms/Control.h"
#include "platform/forms/ControlArray.h"

namespace vek {

// Buttons are set from the cells in ascending order, so with several chosen
// cells the highest one stays selected, and with none nothing is.
template <std::size_t N>
void SelectFromCells(forms::ControlArray<forms::OptionButton>& buttons, const std::array<int, N>& cells) {
    for (std::size_t i = 0; i < N; ++i) buttons(static_cast<int>(i)).SetValue(cells[i] != 0 ? -1 : 0);
}

// Each cell takes its button's value, -1 or 0.
template <std::size_t N>
std::array<int, N> CellsFromButtons(const forms::ControlArray<forms::OptionButton>& buttons) {
    std::array<int, N> cells{};
    for (std::size_t i = 0; i < N; ++i) cells[i] = buttons(static_cast<int>(i)).Value();
    return cells;
}

}  // namespace vek
