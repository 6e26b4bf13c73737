/*
 * Keeps copies of pictures at the list's size; changing the size drops them, since they were
 * scaled for the old one.
 */
#include "ui/image_list.h"

namespace kavrino::ui {

void TImageList::SetSize(int width, int height) {
  width_ = width;
  height_ = height;
  images_.clear();
}

// From 32 wide to 16, column 5 takes source column 10. An empty bitmap still takes an index, with
// zero pixels.
int TImageList::Add(const TBitmap& bitmap) {
  TBitmap scaled{width_, height_, std::vector<std::uint32_t>(std::size_t(width_ * height_))};
  if (bitmap.Width > 0 && bitmap.Height > 0) {
    // Nearest neighbour: icons are drawn at their own size.
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        scaled.Pixels[std::size_t(y * width_ + x)] = bitmap.Pixels[std::size_t(
            (y * bitmap.Height / height_) * bitmap.Width + x * bitmap.Width / width_)];
  }
  images_.push_back(std::move(scaled));
  return Count() - 1;
}

}  // namespace kavrino::ui
