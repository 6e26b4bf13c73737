// The commands that move networks between files, images and tabs.

#include <exception>
#include <stdexcept>
#include <string>

#include "app/file_names.h"
#include "app/main_form.h"
#include "app/network_files.h"
#include "dialogs/save_options_form.h"
#include "files/plugin_host.h"
#include "files/save_options.h"
#include "kb/mysql_data_module.h"
#include "model/common_variables.h"
#include "model/log.h"
#include "model/register.h"
#include "model/workspace.h"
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

std::string SaveErrorText(const std::string& fileName, const std::exception& e) {
  return "Can not save file " + fileName + "\n" + e.what();
}

}  // namespace

void TMainForm::MenuOpenXMLClick(TComponent&) {
  OpenDialog->SetFilter(OpenDialogFilter());
  if (OpenDialog->Execute()) OpenFile(OpenDialog->FileName());
}

void TMainForm::OpenFile(const std::string& fileName) {
  std::unique_ptr<TWorkSpace> opened;
  const auto open = [this, &fileName, &opened] {
    try {
      opened = OpenNetworkFile(fileName, loading_);
    } catch (...) {
      QueueErrorText("Can not open file " + fileName);
      throw;
    }
    if (!opened) QueueErrorText("Can not open file " + fileName);
  };
  const auto after = [this, &fileName, &opened] {
    if (!opened) return AfterLayout();
    InstallOpened(std::move(opened));
    // Without a knowledge base the object types may have come from the file.
    if (!MySQL().Connection().Connected()) ReloadTypeIcons();
    TabGraphWS->SetTabCaption(TabGraphWS->TabIndex(), TabCaptionOf(fileName));
    AfterGraphChanged();
  };
  if (!runner_->RunProcedures({{"Opening ...", open}}, after))
    Log("Can not open file ", fileName, ": other work is running");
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
  return SaveDialog->Execute();
}

void TMainForm::SaveDialogTypeChange(TComponent&) {
  SaveDialog->SetDefaultExt(SaveFormatExt(SaveDialog->Tag() == 1, SaveDialog->FilterIndex()));
}

bool TMainForm::SaveCurrent(TAfterProc after) {
  const bool graphs = SaveDialog->Tag() == 1;
  const std::size_t format = std::size_t(SaveDialog->FilterIndex() - 1);
  if (format >= (graphs ? GraphSaveFormats.size() : ImageFormats.size())) return false;
  const TRunProc run = graphs ? GraphSaveFormats[format].Run : ImageFormats[format].Run;
  const std::string fileName = SaveDialog->FileName();
  TWorkSpace* ws = CurrentWorkSpace;
  bool saved = false;
  const auto save = [&] {
    try {
      TakeHostError();
      run(ws, fileName.c_str());
      // A plug-in format whose host call failed wrote only part of the network.
      if (std::string error = TakeHostError(); !error.empty()) throw std::runtime_error(error);
    } catch (const std::exception& e) {
      QueueErrorText(SaveErrorText(fileName, e));
      throw;
    }
    saved = true;
    if (graphs) Log("Save (Kavrino)");
  };
  drawDuringRun_ = true;
  runner_->RunProcedures({{"Saving ...", save}}, std::move(after));
  drawDuringRun_ = false;
  return saved;
}

void TMainForm::MenuSaveXMLClick(TComponent&) {
  if (!CurrentWorkSpace || !CurrentWorkSpace->Graph) return;
  const int tab = TabGraphWS->TabIndex();
  if (!ExecuteSaveDialog(true, TabGraphWS->TabCaption(tab))) return;
  AskSaveOptions();
  if (SaveCurrent([this] { AfterLayout(); }))
    TabGraphWS->SetTabCaption(tab, TabCaptionOf(SaveDialog->FileName()));
}

void TMainForm::MenuImageSaveClick(TComponent&) {
  if (!CurrentWorkSpace || !CurrentWorkSpace->Graph) return;
  if (!ExecuteSaveDialog(false, TabGraphWS->TabCaption(TabGraphWS->TabIndex()))) return;
  SaveCurrent([this] { AfterLayout(); });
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
    // The commands stay off until the last file is written.
    const bool last = i + 1 == found.size();
    SaveCurrent(last ? TAfterProc([this] { AfterLayout(); }) : TAfterProc());
    // Without a hide record of its own, undoing would revert an earlier command.
    if (hid) ws->Undo();
    if (runner_->Stopped()) break;
  }
}

void TMainForm::OpenTabPath(bool paths, int index) {
  TWorkSpace* source = CurrentWorkSpace;
  if (!source || !source->Graph) return;
  const TMultiVertexList& found = paths ? source->PathVertices : source->RingVertices;
  if (index < 0 || std::size_t(index) >= found.size()) return;
  std::unique_ptr<TWorkSpace> copy = CopyPathToWorkspace(*source, found[std::size_t(index)]);
  NewTab();
  const int tab = TabGraphWS->TabIndex();
  std::string caption = paths ? "Path " : "Ring ";
  caption += ' ' + std::to_string(index + 1);
  TabGraphWS->SetTabCaption(tab, caption);
  InstallOpened(std::move(copy));
  AfterGraphChanged();
}

}  // namespace kavrino
