#include "core/TablePictures.h"

#include "core/CardPictures.h"

namespace vek {

TablePictures RegisterTablePictures(forms::PictureStore& store) {
    // The table's pictures are the first of the store, drawn once per run.
    if (store.Count() == 0) {
        for (const auto& picture : CardPictureDesigns()) store.Add(picture);
        store.Add(ProgramIconDesign());
        store.Add(ArrowDesign(true));
        store.Add(ArrowDesign(false));
    }
    auto handleAt = [](int i) { return static_cast<forms::Picture>(i + 1); };
    TablePictures pictures;
    for (int i = 0; i < PictureCount; ++i) pictures.card[i] = handleAt(i);
    pictures.icon = handleAt(PictureCount);
    pictures.arrowLeft = handleAt(PictureCount + 1);
    pictures.arrowRight = handleAt(PictureCount + 2);
    return pictures;
}

}  // namespace vek
