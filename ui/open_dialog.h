#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/common_dialog.h"
#include "ui/types.h"

namespace kavrino::ui {

/// One entry of a file filter: a display name and its ";"-separated patterns.
struct TFileFilter {
  std::string Name;
  std::vector<std::string> Patterns;
};

/// The file-open dialog. Filter is "name|*.a;*.b|name2|*.c"; FilterIndex counts from 1.
class TOpenDialog : public TCommonDialog {
 public:
  explicit TOpenDialog(TComponent* owner) : TCommonDialog(owner) {}

  const std::string& Filter() const { return filter_; }
  void SetFilter(std::string_view filter) { filter_ = filter; }
  /// The filter text split into entries; a trailing name without patterns is dropped.
  std::vector<TFileFilter> Filters() const;
  int FilterIndex() const { return filterIndex_; }
  void SetFilterIndex(int index) { filterIndex_ = index; }
  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string_view name) { fileName_ = name; }
  const std::string& InitialDir() const { return initialDir_; }
  void SetInitialDir(std::string_view dir) { initialDir_ = dir; }
  /// Extension without the dot, appended to a chosen name that has none.
  const std::string& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(std::string_view ext);

  virtual bool IsSave() const { return false; }
  bool Execute() override;

  /// The filter (from 1) for a file name: filterIndex when the name's extension fits it or
  /// no filter lists that extension, else the first filter that does.
  int FilterIndexOf(std::string_view fileName, int filterIndex) const;

  /// Entries for the backend: the user picked the filter at index (from 1), or confirmed
  /// the file name. Accepting applies the default extension; in a save dialog a name ending
  /// in another filter's extension selects that filter.
  void NativeTypeChange(int index);
  void NativeAccept(std::string_view fileName, int filterIndex);

  /// Runs when the user picks another filter while the dialog is open.
  TNotifyEvent OnTypeChange;

 protected:
  std::string StandardTitle() const override;

 private:
  std::string filter_;
  int filterIndex_ = 1;
  std::string fileName_;
  std::string initialDir_;
  std::string defaultExt_;
};

/// The file-save dialog; with OverwritePrompt it asks before replacing a file.
class TSaveDialog : public TOpenDialog {
 public:
  explicit TSaveDialog(TComponent* owner) : TOpenDialog(owner) {}
  bool IsSave() const override { return true; }
  bool OverwritePrompt() const { return overwritePrompt_; }
  void SetOverwritePrompt(bool on) { overwritePrompt_ = on; }

 private:
  bool overwritePrompt_ = true;
};

}  // namespace kavrino::ui
