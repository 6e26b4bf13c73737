#pragma once

#include <string>
#include <string_view>

#include "ui/component.h"

namespace kavrino::ui {

/// A standard dialog of the widget set, shown modally by Execute.
class TCommonDialog : public TComponent {
 public:
  explicit TCommonDialog(TComponent* owner) : TComponent(owner) {}
  const std::string& Title() const { return title_; }
  void SetTitle(std::string_view title) { title_ = title; }
  /// Shows the dialog and waits; true when the user confirmed.
  virtual bool Execute() = 0;

 private:
  std::string title_;
};

}  // namespace kavrino::ui
