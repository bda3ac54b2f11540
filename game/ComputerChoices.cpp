#include "game/ComputerChoices.h"

#include <utility>

#include "core/Constants.h"

namespace vek {

Personality PersonalityOf(int player) {
    switch (player) {
        case 2:
            return {2, 2, 4, 2, SelectLast};
        case 3:
            return {3, 2, 3, 5, SelectRandom};
        default:
            return {10, 1, 2, 3, SelectFirst};
    }
}

int MostFrequentColour(const std::array<int, 4>& counts) {
    std::array<int, 4> colour{0, 1, 2, 3};
    std::array<int, 4> count = counts;
    // Exchange sort, largest first; a swap only on a strictly larger count
    // keeps the lowest colour first among equals.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (count[i] < count[j]) {
                std::swap(count[i], count[j]);
                std::swap(colour[i], colour[j]);
            }
    return colour[0];
}

}  // namespace vek
