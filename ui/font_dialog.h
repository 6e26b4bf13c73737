#pragma once

#include "ui/common_dialog.h"
#include "ui/font.h"

namespace kavrino::ui {

/// The font chooser; Font is preset and, after a confirmed Execute, the choice (its colour is
/// kept as it was).
class TFontDialog : public TCommonDialog {
 public:
  explicit TFontDialog(TComponent* owner) : TCommonDialog(owner) {}
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font) { font_ = font; }
  bool Execute() override;

 protected:
  std::string StandardTitle() const override;

 private:
  TFont font_;
};

}  // namespace kavrino::ui
