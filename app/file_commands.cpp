// The commands that move networks between files, images and tabs.

#include "app/file_commands.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/file_names.h"
#include "app/network_files.h"
#include "dialogs/small/save_options_form.h"
#include "files/plugin_host.h"
#include "files/save_options.h"
#include "kb/mysql_data_module.h"
#include "model/common_variables.h"
#include "model/log.h"
#include "model/register.h"
#include "model/resource_strings.h"
#include "model/workspace.h"
#include "ui/message_box.h"
#include "view/view_controls.h"

namespace kavrino {

using namespace ui;

namespace {

// The save options the user chooses now, handed to the writers before the save runs.
void AskSaveOptions() {
  // Without the form the options in force stay. The result of the box is not looked at, so its
  // choices are taken over however it was closed.
  if (!SaveOptionsForm) return;
  SaveOptionsForm->ShowModal();
  SaveOptions() = SaveOptionsForm->Choices();
}

// What a save needs, taken from the save dialog before the run.
struct TSaveInput {
  TRunProc Run = nullptr;
  TWorkSpace* WorkSpace = nullptr;
  std::string FileName;
  bool Graphs = false;
  TFileContext Context;
};

std::string SaveErrorText(const std::string& fileName, const std::exception& e) {
  return FormatResource(rscannotsavefile, {fileName}) + "\n" + e.what();
}

std::string OpenErrorText(const std::string& fileName, const std::string& reason) {
  std::string text = FormatResource(rscannotopenfile, {fileName});
  if (!reason.empty()) text += "\n" + reason;
  return text;
}

}  // namespace

void TFileCommands::Open() {
  host_.OpenDialog().SetFilter(OpenDialogFilter());
  if (ExecuteFileDialog(host_.OpenDialog())) OpenFile(host_.OpenDialog().FileName());
}

bool TFileCommands::ExecuteFileDialog(ui::TOpenDialog& dialog) {
  // The last used folder counts only when the current network has no file name.
  dialog.SetInitialDir(
      DialogStartFolder(CurrentWorkSpace() ? CurrentWorkSpace()->FileName : "", lastFolder_));
  // A cancelled dialog keeps the old folder; choosing /data/nets/a.txt makes it /data/nets.
  if (!dialog.Execute()) return false;
  lastFolder_ = std::filesystem::path(dialog.FileName()).parent_path().string();
  return true;
}

// read loads the file into a workspace of its own, install puts that into the current tab, and
// after picks the closing procedure. They share failure and installed by reference, so both locals
// have to live until the run has ended.
void TFileCommands::OpenFile(const std::string& fileName) {
  using TOpened = std::unique_ptr<TWorkSpace>;
  // Shown once the run has ended, so that the box does not sit on the wait panel.
  std::string failure;
  struct TOpenInput {
    std::string Name;
    TFileContext Context;
  };
  const auto read = [&loading = host_.LoadingFlag(), &failure](const TOpenInput& in) {
    const std::string& name = in.Name;
    TOpened opened;
    std::string error;
    try {
      opened = OpenNetworkFile(name, loading, in.Context, error);
    } catch (const std::exception& e) {
      // The text is kept for the box and the exception passed on, so the runner still sees the
      // step fail.
      failure = OpenErrorText(name, e.what());
      throw;
    } catch (...) {
      failure = OpenErrorText(name, "");
      throw;
    }
    // A null result without an exception is a failure too; install then leaves the tab alone.
    if (!opened) failure = OpenErrorText(name, error);
    return opened;
  };
  bool installed = false;
  const auto install = [this, fileName, &installed](TOpened& opened) {
    if (!opened) return;
    ApplyOpenedNetwork(*opened);
    // Has to be set before InstallOpened takes the workspace away.
    opened->FileName = fileName;
    host_.InstallOpened(std::move(opened));
    // Without a knowledge base the object types may have come from the file.
    if (!MySQL().Connection().Connected()) host_.ReloadTypeIcons();
    host_.SetTabCaption(host_.CurrentTab(), TabCaptionOf(fileName));
    installed = true;
  };
  const auto after = [this, &installed] {
    // When nothing was installed the old network is still in place, so its found paths are kept
    // and only the layout procedure runs.
    if (installed)
      host_.AfterGraphChanged();
    else
      host_.AfterLayout();
  };
  TStepOf<TOpenInput, TOpened> open{ResourceText(rsopening),
                                    [fileName] {
                                      return TOpenInput{fileName, SessionFileContext()};
                                    },
                                    read, install};
  TStepRunner& runner = host_.Runner();
  if (!runner.RunProcedures({std::move(open)}, after)) {
    Log("Can not open file ", fileName, ": other work is running");
    return;
  }
  if (!failure.empty() && !runner.Stopped()) MessageDlg("", failure, TMsgDlgType::Error, mbOK);
}

// The dialog's Tag remembers whether graph or image formats are offered; SaveTypeChanged and
// SaveCurrent read it back. Without a format to offer the dialog is not shown.
bool TFileCommands::ExecuteSaveDialog(bool graphs, const std::string& fileName) {
  if ((graphs ? GraphSaveFormats.size() : ImageFormats.size()) == 0) return false;
  ui::TSaveDialog& dialog = host_.SaveDialog();
  dialog.SetTag(graphs ? 1 : 0);
  dialog.SetFilter(SaveDialogFilter(graphs));
  dialog.SetFileName(fileName);
  dialog.SetFilterIndex(1);
  // Reads the Tag and the filter index, so both are set first.
  SaveTypeChanged();
  return ExecuteFileDialog(dialog);
}

void TFileCommands::SaveTypeChanged() {
  ui::TSaveDialog& dialog = host_.SaveDialog();
  dialog.SetDefaultExt(SaveFormatExt(dialog.Tag() == 1, dialog.FilterIndex()));
}

void TFileCommands::SaveCurrent(TAfterProc after, std::function<void()> saved) {
  ui::TSaveDialog& dialog = host_.SaveDialog();
  const bool graphs = dialog.Tag() == 1;
  // The filter index counts from 1: 2 gives format 1, and 0 wraps to the largest size_t, so the
  // one comparison below turns down both ends.
  const std::size_t format = std::size_t(dialog.FilterIndex() - 1);
  if (format >= (graphs ? GraphSaveFormats.size() : ImageFormats.size())) return;
  TStepOf<TSaveInput, TNothing> save{
      ResourceText(rssaving),
      [&dialog, graphs, format] {
        return TSaveInput{graphs ? GraphSaveFormats[format].Run : ImageFormats[format].Run,
                          CurrentWorkSpace(), dialog.FileName(), graphs, SessionFileContext()};
      },
      [](const TSaveInput& in) {
        try {
          // Drops an error left from earlier work, so that the check after the write sees only
          // this save's.
          TakeHostError();
          const TFileStepScope step(in.WorkSpace, in.Context);
          in.Run(in.WorkSpace, in.FileName.c_str());
          // A plug-in format is handed the records and may write them.
          if (in.WorkSpace && in.WorkSpace->Graph) in.WorkSpace->Graph->Touch();
          // A plug-in format whose host call failed wrote only part of the network.
          if (std::string error = TakeHostError(); !error.empty()) throw std::runtime_error(error);
        } catch (const std::exception& e) {
          // The text is queued from within the step, and the exception goes on to the runner so
          // that the save does not count as done.
          QueueErrorText(SaveErrorText(in.FileName, e));
          throw;
        }
        if (in.Graphs) Log("Save (Kavrino)");
        return TNothing{};
      },
      [saved = std::move(saved)](TNothing&) {
        if (saved) saved();
      }};
  host_.SetDrawDuringRun(true);
  host_.Runner().RunProcedures({std::move(save)}, std::move(after));
  host_.SetDrawDuringRun(false);
}

void TFileCommands::SaveNetwork() {
  if (!CurrentWorkSpace() || !CurrentWorkSpace()->Graph) return;
  // Taken before the dialog and the run, so the new name goes to the tab the command began on.
  const int tab = host_.CurrentTab();
  if (!ExecuteSaveDialog(true, host_.TabCaption(tab))) return;
  AskSaveOptions();
  const std::string file = host_.SaveDialog().FileName();
  SaveCurrent([this] { host_.AfterLayout(); },
              [this, tab, file] {
                host_.SetTabCaption(tab, TabCaptionOf(file));
                host_.TabWorkSpace(tab)->FileName = file;
              });
}

void TFileCommands::SavePicture() {
  if (!CurrentWorkSpace() || !CurrentWorkSpace()->Graph) return;
  if (!ExecuteSaveDialog(false, host_.TabCaption(host_.CurrentTab()))) return;
  // A picture does not become the network's file, so the tab's caption and FileName stay.
  SaveCurrent([this] { host_.AfterLayout(); }, nullptr);
}

void TFileCommands::SaveFoundPaths(bool paths) {
  TWorkSpace* ws = CurrentWorkSpace();
  if (!ws || !ws->Graph) return;
  if (!ExecuteSaveDialog(true, "")) return;
  // Kept as a copy, since the loop overwrites the dialog's file name.
  const std::string chosen = host_.SaveDialog().FileName();
  AskSaveOptions();
  // Also a copy, as hiding and undoing change the same workspace while the loop reads the list.
  const TMultiVertexList found = paths ? ws->PathVertices : ws->RingVertices;
  for (std::size_t i = 0; i < found.size(); ++i) {
    // Each turn hides what is not on one path, saves, and undoes the hiding, so the next turn
    // starts from the whole network.
    const bool hid = ShowOnlyPath(*ws, found[i]);
    host_.SaveDialog().SetFileName(NumberedFileName(chosen, int(i)));
    // The commands stay off until the network is whole again.
    SaveCurrent(TAfterProc(), nullptr);
    // Without a hide record of its own, undoing would revert an earlier command.
    if (hid) ws->Undo();
    // Asked after the undo, so that a stop leaves the loop with the hiding already reverted.
    if (host_.Runner().Stopped()) return;
  }
  if (!found.empty()) host_.AfterLayout();
}

void TFileCommands::OpenTabPath(bool paths, int index) {
  TWorkSpace* source = CurrentWorkSpace();
  if (!source || !source->Graph) return;
  const TMultiVertexList& found = paths ? source->PathVertices : source->RingVertices;
  if (index < 0 || std::size_t(index) >= found.size()) return;
  // Copied before NewTab changes the current workspace. AfterGraphChanged below then clears the
  // lists of the new tab, and the source keeps its found paths.
  std::unique_ptr<TWorkSpace> copy = CopyPathToWorkspace(*source, found[std::size_t(index)]);
  host_.NewTab(ResourceText(paths ? rspath : rsring) + ' ' + std::to_string(index + 1));
  host_.InstallOpened(std::move(copy));
  host_.AfterGraphChanged();
}

}  // namespace kavrino
