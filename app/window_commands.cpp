/*
 * Handles the layout properties, about and highlight menu items of the main window and saves the
 * settings. Standard exceptions from saving are shown in a message, and those from the edge style
 * dialog are logged, so neither leaves these handlers.
 */
#include <exception>

#include "app/idle_workspace.h"
#include "app/main_form.h"
#include "dialogs/small/about_form.h"
#include "dialogs/small/edge_style_form.h"
#include "dialogs/small/layout_options_form.h"
#include "kb/mysql_data_module.h"
#include "model/log.h"
#include "model/resource_strings.h"
#include "model/workspace.h"
#include "session/settings.h"
#include "ui/application.h"
#include "ui/backend.h"
#include "ui/message_box.h"

namespace kavrino {

using namespace ui;

void TMainForm::MenuLayoutPropertiesClick(TComponent&) {
  if (!LayoutOptionsForm || LayoutOptionsForm->ShowModal() != TModalResult::OK) return;
  SaveSettingsOrWarn();
}

void TMainForm::SaveSettingsOrWarn() {
  try {
    SaveSettings(options_.ProgramFolder, MySQL().Params);
  } catch (const std::exception& e) {
    MessageDlg("", ResourceText(rscannotsaveconfiguration) + "\n" + e.what(), TMsgDlgType::Error,
               mbOK);
  }
}

void TMainForm::MenuAboutClick(TComponent&) {
  if (!FormAbout) return;
  FormAbout->Show();
  FormAbout->BringToFront();
}

void TMainForm::MenuHighLightClick(TComponent&) {
  TreePopupMenu->Close();
  TWorkSpace* ws = IdleWorkSpace(*this);
  if (!ws || !FormEdgeStyle) return;
  // The menu's tag is a position in RingEdges on the rings tab and in PathEdges on any other tab.
  const TMultiEdgeList& found = TabControl->TabIndex() == stRings ? ws->RingEdges : ws->PathEdges;
  const std::intptr_t index = TreePopupMenu->Tag();
  if (index < 0 || std::size_t(index) >= found.size()) return;
  TPoint at = TreePopupMenu->PopupPoint();
  // Near the bottom of the screen the dialog moves up to stay whole.
  const int screenHeight = Application().Backend().ScreenSize().Height;
  // On a screen 1080 high, a dialog of 300 opened at 900 has only 180 left, so its top moves to
  // 1080 - 300 - 100 = 680.
  if (screenHeight - at.Y < FormEdgeStyle->Height())
    at.Y = screenHeight - FormEdgeStyle->Height() - 100;
  try {
    if (FormEdgeStyle->Execute(at.X, at.Y, found[std::size_t(index)])) RedrawGraph(0);
  } catch (const std::exception&) {
    Log("ERROR: EdgeStyle form crash");
  }
}

}  // namespace kavrino
