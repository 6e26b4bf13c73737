#pragma once

#include <string>
#include <string_view>

#include "ui/component.h"
#include "ui/types.h"

namespace kavrino::ui {

/// A standard dialog of the widget set, shown modally by Execute.
class TCommonDialog : public TComponent {
 public:
  explicit TCommonDialog(TComponent* owner) : TComponent(owner) {}
  const std::string& Title() const { return title_; }
  void SetTitle(std::string_view title) { title_ = title; }
  /// The title set, or without one the widget layer's own for this kind of dialog.
  std::string ShownTitle() const { return title_.empty() ? StandardTitle() : title_; }
  /// Shows the dialog and waits; true when the user confirmed.
  virtual bool Execute() = 0;

 protected:
  /// The widget layer's title for this kind of dialog, in the current language.
  virtual std::string StandardTitle() const = 0;

 private:
  std::string title_;
};

/// The caption of a standard dialog's button that answers result, in the current language.
std::string ButtonCaption(TModalResult result);

}  // namespace kavrino::ui
