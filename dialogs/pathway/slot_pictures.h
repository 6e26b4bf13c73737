#pragma once

#include "ui/bitmap.h"
#include "ui/image_list.h"

namespace kavrino {

/// The pathway wizard's direction pictures, 16 x 16: 0 Any, 1 Left to right, 2 Right to left
/// as horizontal arrows (the overview strip and the interaction dialog), 3 to 5 the same
/// directions as vertical arrows (the slot panels, where the chain runs downwards).
void FillDirectionImages(ui::TImageList& images);
/// The picture of an object slot that names several objects or identifiers, 16 x 16.
ui::TBitmap SeveralObjectsPicture();

}  // namespace kavrino
