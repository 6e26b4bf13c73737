/*
 * Chooses the picture to show and passes clicks to OnClick; the setters store their value and
 * announce a style change.
 */
#include "ui/speed_button.h"

#include "ui/application.h"
#include "ui/backend.h"
#include "ui/image_list.h"

namespace kavrino::ui {

TSpeedButton::TSpeedButton(TComponent* owner) : TWinControl(owner) {
  AttachPeer(Application().Backend().MakePeer(*this));
}

void TSpeedButton::SetImage(TImageList* images, int index) {
  images_ = images;
  imageIndex_ = index;
  Changed(TChange::Style);
}

void TSpeedButton::SetGlyph(const TBitmap& glyph) {
  glyph_ = glyph;
  Changed(TChange::Style);
}

const TBitmap* TSpeedButton::Picture() const {
  // The button's own glyph comes first. The image index is checked against the list's count at
  // each call, so an index past the end gives no picture.
  if (glyph_.Width > 0 && glyph_.Height > 0) return &glyph_;
  if (images_ && imageIndex_ >= 0 && imageIndex_ < images_->Count())
    return &images_->Images(imageIndex_);
  return nullptr;
}

void TSpeedButton::SetFlat(bool flat) {
  flat_ = flat;
  Changed(TChange::Style);
}

void TSpeedButton::Click() {
  if (!IsEnabled() || !IsVisible()) return;
  if (OnClick) OnClick(*this);
}

}  // namespace kavrino::ui
