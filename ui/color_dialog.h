#pragma once

#include "ui/common_dialog.h"
#include "ui/types.h"

namespace kavrino::ui {

/// The colour chooser; Color is preset and, after a confirmed Execute, the choice.
class TColorDialog : public TCommonDialog {
 public:
  explicit TColorDialog(TComponent* owner) : TCommonDialog(owner) {}
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }
  bool Execute() override;

 protected:
  std::string StandardTitle() const override;

 private:
  TColor color_ = clBlack;
};

}  // namespace kavrino::ui
