#pragma once

#include "ui/control.h"

namespace kavrino::ui {

enum class TAlignment { LeftJustify, Center, RightJustify };

/// A line or block of text; with Color set it shows as a colour swatch.
class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* owner);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool on);
  TNotifyEvent OnClick;
  /// Entry of a native click.
  void NativeClick();

 private:
  TAlignment alignment_ = TAlignment::LeftJustify;
  bool wordWrap_ = false;
};

}  // namespace kavrino::ui
