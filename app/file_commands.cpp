// The commands that move networks between files, images and tabs.

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/file_names.h"
#include "app/main_form.h"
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
  if (!SaveOptionsForm) return;
  SaveOptionsForm->ShowModal();
  SaveOptions = SaveOptionsForm->Choices();
}

// What a save needs, taken from the save dialog before the run.
struct TSaveInput {
  TRunProc Run = nullptr;
  TWorkSpace* WorkSpace = nullptr;
  std::string FileName;
  bool Graphs = false;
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

void TMainForm::MenuOpenXMLClick(TComponent&) {
  OpenDialog->SetFilter(OpenDialogFilter());
  if (ExecuteFileDialog(*OpenDialog)) OpenFile(OpenDialog->FileName());
}

bool TMainForm::ExecuteFileDialog(ui::TOpenDialog& dialog) {
  dialog.SetInitialDir(
      DialogStartFolder(CurrentWorkSpace ? CurrentWorkSpace->FileName : "", lastFolder_));
  if (!dialog.Execute()) return false;
  lastFolder_ = std::filesystem::path(dialog.FileName()).parent_path().string();
  return true;
}

void TMainForm::OpenFile(const std::string& fileName) {
  using TOpened = std::unique_ptr<TWorkSpace>;
  // Shown once the run has ended, so that the box does not sit on the wait panel.
  std::string failure;
  const auto read = [this, &failure](const std::string& name) {
    TOpened opened;
    std::string error;
    try {
      opened = OpenNetworkFile(name, loading_, error);
    } catch (const std::exception& e) {
      failure = OpenErrorText(name, e.what());
      throw;
    } catch (...) {
      failure = OpenErrorText(name, "");
      throw;
    }
    if (!opened) failure = OpenErrorText(name, error);
    return opened;
  };
  bool installed = false;
  const auto install = [this, fileName, &installed](TOpened& opened) {
    if (!opened) return;
    ApplyOpenedNetwork(*opened);
    opened->FileName = fileName;
    InstallOpened(std::move(opened));
    // Without a knowledge base the object types may have come from the file.
    if (!MySQL().Connection().Connected()) ReloadTypeIcons();
    TabGraphWS->SetTabCaption(TabGraphWS->TabIndex(), TabCaptionOf(fileName));
    installed = true;
  };
  const auto after = [this, &installed] {
    if (installed)
      AfterGraphChanged();
    else
      AfterLayout();
  };
  TStepOf<std::string, TOpened> open{ResourceText(rsopening), [fileName] { return fileName; }, read,
                                     install};
  if (!runner_->RunProcedures({std::move(open)}, after)) {
    Log("Can not open file ", fileName, ": other work is running");
    return;
  }
  if (!failure.empty() && !runner_->Stopped()) MessageDlg("", failure, TMsgDlgType::Error, mbOK);
}

void TMainForm::InstallOpened(std::unique_ptr<TWorkSpace> ws) {
  const int index = TabGraphWS->TabIndex();
  ws->SetOriented(CurrentWorkSpace->Oriented);
  CurrentWorkSpace = ws.get();
  WorkSpaces.at(std::size_t(index)) = std::move(ws);
  RefreshViewControls();
}

bool TMainForm::ExecuteSaveDialog(bool graphs, const std::string& fileName) {
  if ((graphs ? GraphSaveFormats.size() : ImageFormats.size()) == 0) return false;
  SaveDialog->SetTag(graphs ? 1 : 0);
  SaveDialog->SetFilter(SaveDialogFilter(graphs));
  SaveDialog->SetFileName(fileName);
  SaveDialog->SetFilterIndex(1);
  SaveDialogTypeChange(*SaveDialog);
  return ExecuteFileDialog(*SaveDialog);
}

void TMainForm::SaveDialogTypeChange(TComponent&) {
  SaveDialog->SetDefaultExt(SaveFormatExt(SaveDialog->Tag() == 1, SaveDialog->FilterIndex()));
}

void TMainForm::SaveCurrent(TAfterProc after, std::function<void()> saved) {
  const bool graphs = SaveDialog->Tag() == 1;
  const std::size_t format = std::size_t(SaveDialog->FilterIndex() - 1);
  if (format >= (graphs ? GraphSaveFormats.size() : ImageFormats.size())) return;
  TStepOf<TSaveInput, TNothing> save{
      ResourceText(rssaving),
      [this, graphs, format] {
        return TSaveInput{graphs ? GraphSaveFormats[format].Run : ImageFormats[format].Run,
                          CurrentWorkSpace, SaveDialog->FileName(), graphs};
      },
      [](const TSaveInput& in) {
        try {
          TakeHostError();
          in.Run(in.WorkSpace, in.FileName.c_str());
          // A plug-in format whose host call failed wrote only part of the network.
          if (std::string error = TakeHostError(); !error.empty()) throw std::runtime_error(error);
        } catch (const std::exception& e) {
          QueueErrorText(SaveErrorText(in.FileName, e));
          throw;
        }
        if (in.Graphs) Log("Save (Kavrino)");
        return TNothing{};
      },
      [saved = std::move(saved)](TNothing&) {
        if (saved) saved();
      }};
  drawDuringRun_ = true;
  runner_->RunProcedures({std::move(save)}, std::move(after));
  drawDuringRun_ = false;
}

void TMainForm::MenuSaveXMLClick(TComponent&) {
  if (!CurrentWorkSpace || !CurrentWorkSpace->Graph) return;
  const int tab = TabGraphWS->TabIndex();
  if (!ExecuteSaveDialog(true, TabGraphWS->TabCaption(tab))) return;
  AskSaveOptions();
  const std::string file = SaveDialog->FileName();
  SaveCurrent([this] { AfterLayout(); },
              [this, tab, file] {
                TabGraphWS->SetTabCaption(tab, TabCaptionOf(file));
                WorkSpaceAt(tab)->FileName = file;
              });
}

void TMainForm::MenuImageSaveClick(TComponent&) {
  if (!CurrentWorkSpace || !CurrentWorkSpace->Graph) return;
  if (!ExecuteSaveDialog(false, TabGraphWS->TabCaption(TabGraphWS->TabIndex()))) return;
  SaveCurrent([this] { AfterLayout(); }, nullptr);
}

void TMainForm::MenuSavePathwaysClick(TComponent&) {
  SaveFoundPaths(true);
}

void TMainForm::MenuSaveCyclesClick(TComponent&) {
  SaveFoundPaths(false);
}

void TMainForm::SaveFoundPaths(bool paths) {
  TWorkSpace* ws = CurrentWorkSpace;
  if (!ws || !ws->Graph) return;
  if (!ExecuteSaveDialog(true, "")) return;
  const std::string chosen = SaveDialog->FileName();
  AskSaveOptions();
  const TMultiVertexList found = paths ? ws->PathVertices : ws->RingVertices;
  for (std::size_t i = 0; i < found.size(); ++i) {
    const bool hid = ShowOnlyPath(*ws, found[i]);
    SaveDialog->SetFileName(NumberedFileName(chosen, int(i)));
    // The commands stay off until the network is whole again.
    SaveCurrent(TAfterProc(), nullptr);
    // Without a hide record of its own, undoing would revert an earlier command.
    if (hid) ws->Undo();
    if (runner_->Stopped()) return;
  }
  if (!found.empty()) AfterLayout();
}

void TMainForm::OpenTabPath(bool paths, int index) {
  TWorkSpace* source = CurrentWorkSpace;
  if (!source || !source->Graph) return;
  const TMultiVertexList& found = paths ? source->PathVertices : source->RingVertices;
  if (index < 0 || std::size_t(index) >= found.size()) return;
  std::unique_ptr<TWorkSpace> copy = CopyPathToWorkspace(*source, found[std::size_t(index)]);
  NewTab();
  const int tab = TabGraphWS->TabIndex();
  std::string caption = ResourceText(paths ? rspath : rsring);
  caption += ' ' + std::to_string(index + 1);
  TabGraphWS->SetTabCaption(tab, caption);
  InstallOpened(std::move(copy));
  AfterGraphChanged();
}

}  // namespace kavrino
