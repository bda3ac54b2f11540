#pragma once
// The pictures of the table, drawn once into the program's picture store.
#include <array>

#include "core/Constants.h"
#include "platform/forms/Picture.h"

namespace vek {

struct TablePictures {
    std::array<forms::Picture, PictureCount> card{};  // by picture index
    forms::Picture icon = forms::NoPicture;
    forms::Picture arrowLeft = forms::NoPicture;
    forms::Picture arrowRight = forms::NoPicture;
};

// Adds the pictures the first time; later calls find them again.
TablePictures RegisterTablePictures(forms::PictureStore& store);

}  // namespace vek
