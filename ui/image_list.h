#pragma once

#include "ui/bitmap.h"
#include "ui/component.h"

namespace kavrino::ui {

/// A list of pictures of one size that trees and buttons show by index.
class TImageList : public TComponent {
 public:
  explicit TImageList(TComponent* owner) : TComponent(owner) {}
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetSize(int width, int height);
  int Count() const { return int(images_.size()); }
  /// Appends a picture, scaled to the list's size when it differs; answers its index.
  int Add(const TBitmap& bitmap);
  const TBitmap& Images(int i) const { return images_.at(std::size_t(i)); }
  void Clear() { images_.clear(); }

 private:
  int width_ = 16;
  int height_ = 16;
  std::vector<TBitmap> images_;
};

}  // namespace kavrino::ui
