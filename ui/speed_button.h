#pragma once

#include "ui/bitmap.h"
#include "ui/win_control.h"

namespace kavrino::ui {

class TImageList;

/// A small tool button with a caption and/or a picture (its own glyph, or a picture of an
/// image list), often flat; it never takes the keyboard focus. A click runs OnClick.
class TSpeedButton : public TWinControl {
 public:
  explicit TSpeedButton(TComponent* owner);
  TImageList* Images() const { return images_; }
  int ImageIndex() const { return imageIndex_; }
  /// Shows picture index of images (-1: none) when no glyph is set; the list must outlive it.
  void SetImage(TImageList* images, int index);
  const TBitmap& Glyph() const { return glyph_; }
  /// A picture of the button's own; an empty one leaves the image list's picture.
  void SetGlyph(const TBitmap& glyph);
  /// The picture shown, or nullptr.
  const TBitmap* Picture() const;
  bool Flat() const { return flat_; }
  void SetFlat(bool flat);

  /// The user or code pressed the button; nothing happens while it is disabled or hidden.
  void Click();
  TNotifyEvent OnClick;

 private:
  TImageList* images_ = nullptr;
  int imageIndex_ = -1;
  TBitmap glyph_;
  bool flat_ = false;
};

}  // namespace kavrino::ui
