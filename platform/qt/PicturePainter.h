#pragma once
// Paints the pictures of the store: cards of 72 x 100 pixels and icons of
// 32 x 32, in the 16 colours of the classic palette; icons and the rounded
// corners of the cards are transparent. Needs a QGuiApplication for the fonts.
#include <QImage>

#include "platform/forms/Picture.h"

namespace vek::qt {

QImage PaintPicture(const forms::PictureDesign& description);

}  // namespace vek::qt
