/*
 * Hands out picture handles that are positions in a growing list, counted from one so that 0 stays
 * free for NoPicture.
 */
#include "platform/forms/Picture.h"

#include <cassert>

namespace vek::forms {

Picture PictureStore::Add(PictureDesign picture) {
    designs_.push_back(std::move(picture));
    return static_cast<Picture>(designs_.size());
}

bool PictureStore::Has(Picture handle) const { return handle >= 1 && handle <= Count(); }

const PictureDesign& PictureStore::Get(Picture handle) const {
    assert(Has(handle));
    return designs_[static_cast<std::size_t>(handle) - 1];
}

}  // namespace vek::forms
