#pragma once

#include "ui/win_control.h"

namespace kavrino::ui {

class TImageList;

/// A push button, also the tool bar's picture buttons (Images with ImageIndex). A click
/// runs OnClick and then, with a ModalResult, sets it on the button's form.
class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* owner);
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }
  TImageList* Images() const { return images_; }
  int ImageIndex() const { return imageIndex_; }
  /// Shows picture index of images on the button (-1: none); the list must outlive it.
  void SetImage(TImageList* images, int index);
  /// Flat tool-bar look.
  bool Flat() const { return flat_; }
  void SetFlat(bool flat);

  /// The user or code pressed the button; nothing happens while it is disabled.
  void Click();
  TNotifyEvent OnClick;

 private:
  TModalResult modalResult_ = TModalResult::None;
  TImageList* images_ = nullptr;
  int imageIndex_ = -1;
  bool flat_ = false;
};

}  // namespace kavrino::ui
