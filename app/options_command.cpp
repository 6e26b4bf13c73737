#include <exception>

#include "app/main_form.h"
#include "app/settings.h"
#include "dialogs/options_form.h"
#include "dialogs/query_wizard_form.h"
#include "kb/knowledge_source.h"
#include "kb/mysql_data_module.h"
#include "model/common_variables.h"
#include "model/resource_strings.h"
#include "model/workspace.h"
#include "ui/message_box.h"
#include "view/font_atlas.h"
#include "view/view_transform.h"

namespace kavrino {

using namespace ui;

void TMainForm::MenuOptionsClick(TComponent&) {
  if (!OptionsForm || runner_->Busy() || !OptionsForm->Execute(options_.ProgramFolder)) return;
  if (!Settings.StandAlong) {
    const bool connected = Connect();
    ShowConnectionState(connected);
    if (connected) {
      if (QueryWizardForm) QueryWizardForm->Reset();
      ShowSideTab(stAll);
    } else {
      MessageDlg("",
                 Settings.UseWebservice ? ResourceText(rscannotconnecttowebservice)
                                        : ResourceText(rscannotconnecttodatabase),
                 TMsgDlgType::Warning, mbOK);
    }
  }
  SaveSettingsOrWarn();
  // Colours, the font and the icon folder may have changed: the scene is built anew with them.
  ReloadTypeIcons();
  BuildFontTexture(GLFont);
  ResetView();
  if (CurrentWorkSpace && CurrentWorkSpace->Graph) UpdateViewBounds(CurrentWorkSpace->Graph.get());
  RedrawGraph(0);
}

}  // namespace kavrino
