#pragma once

#include <string>
#include <string_view>

#include "ui/common_dialog.h"

namespace kavrino::ui {

/// The folder chooser; FileName is the chosen folder after a confirmed Execute.
class TSelectDirectoryDialog : public TCommonDialog {
 public:
  explicit TSelectDirectoryDialog(TComponent* owner) : TCommonDialog(owner) {}
  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string_view name) { fileName_ = name; }
  const std::string& InitialDir() const { return initialDir_; }
  void SetInitialDir(std::string_view dir) { initialDir_ = dir; }
  bool Execute() override;

 protected:
  std::string StandardTitle() const override;

 private:
  std::string fileName_;
  std::string initialDir_;
};

}  // namespace kavrino::ui
