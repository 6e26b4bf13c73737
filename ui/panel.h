#pragma once

#include "ui/custom_control.h"

namespace kavrino::ui {

enum class TBevel { None, Raised, Lowered };

/// A container with an optional bevel and a centred caption. With a caption and Framed it is
/// a group box: a titled frame whose children start below the title. OnPaint draws over the
/// bevel and under the children.
class TPanel : public TCustomControl {
 public:
  explicit TPanel(TComponent* owner);
  TBevel BevelOuter() const { return bevel_; }
  void SetBevelOuter(TBevel bevel);
  bool Framed() const { return framed_; }
  void SetFramed(bool on);
  TRect ClientRect() const override;

 private:
  TBevel bevel_ = TBevel::Raised;
  bool framed_ = false;
};

/// A panel made a group box.
class TGroupBox : public TPanel {
 public:
  explicit TGroupBox(TComponent* owner) : TPanel(owner) { SetFramed(true); }
};

}  // namespace kavrino::ui
