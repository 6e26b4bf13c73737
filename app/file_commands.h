#pragma once

#include <functional>
#include <string>

#include "app/command_host.h"
#include "ui/open_dialog.h"

namespace kavrino {

/// What the File commands need of the main window beyond what the tab commands need.
class TFileCommandsHost : public TTabsHost {
 public:
  virtual ui::TOpenDialog& OpenDialog() = 0;
  virtual ui::TSaveDialog& SaveDialog() = 0;
  /// The after-procedure of a layout or a save.
  virtual void AfterLayout() = 0;
  /// The object types' pictures and the scene anew, after a file brought its own types.
  virtual void ReloadTypeIcons() = 0;
  /// The network may be drawn while the running steps only read it (saves and exports).
  virtual void SetDrawDuringRun(bool on) = 0;
};

/// The File commands of the main window: opening a network file into the current tab,
/// saving the network or a picture of it, saving every found path or ring into numbered
/// files, and copying a found path or ring into a tab of its own. Reads and writes run as
/// steps.
class TFileCommands {
 public:
  explicit TFileCommands(TFileCommandsHost& host) : host_(host) {}

  /// The open dialog, then OpenFile.
  void Open();
  /// Opens the file into the current tab through the step runner; the tab takes the file's
  /// name only when it was read.
  void OpenFile(const std::string& fileName);
  void SaveNetwork();
  void SavePicture();
  /// Saves every found path (paths) or ring into numbered files.
  void SaveFoundPaths(bool paths);
  /// The save dialog's default extension follows its chosen format.
  void SaveTypeChanged();
  /// Copies found path (paths) or ring index into a new tab captioned "Path " or "Ring "
  /// with a blank and the number from 1.
  void OpenTabPath(bool paths, int index);

 private:
  /// Runs a file dialog from the start folder; a confirmed one's folder is the last used.
  bool ExecuteFileDialog(ui::TOpenDialog& dialog);
  /// The save dialog prepared for the graph formats (graphs) or the image formats.
  bool ExecuteSaveDialog(bool graphs, const std::string& fileName);
  /// Saves the current network in the save dialog's format as a run; saved runs on the UI
  /// thread once the file was written.
  void SaveCurrent(TAfterProc after, std::function<void()> saved);

  TFileCommandsHost& host_;
  /// The folder of the file last chosen in a file dialog.
  std::string lastFolder_;
};

}  // namespace kavrino
