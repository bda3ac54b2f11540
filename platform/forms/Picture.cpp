/*
 * Keeps picture descriptions in the order added; none is removed, so a handle stays valid as long
 * as the store.
 */
#include "platform/forms/Picture.h"

#include <cassert>

namespace vek::forms {

Picture PictureStore::Add(PictureSpec picture) {
    specs_.push_back(std::move(picture));
    // The handle is the new count: the first picture gets 1, leaving 0 for NoPicture.
    return static_cast<Picture>(specs_.size());
}

bool PictureStore::Has(Picture handle) const { return handle >= 1 && handle <= Count(); }

const PictureSpec& PictureStore::Get(Picture handle) const {
    assert(Has(handle));
    return specs_[static_cast<std::size_t>(handle) - 1];
}

}  // namespace vek::forms
