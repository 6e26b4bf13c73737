#include "app/main_form.h"
#include "dialogs/options/options_form.h"
#include "model/common_variables.h"
#include "model/resource_strings.h"
#include "ui/message_box.h"
#include "view/font_atlas.h"

namespace kavrino {

using namespace ui;

void TMainForm::MenuOptionsClick(TComponent&) {
  if (!OptionsForm || runner_->Busy() || !OptionsForm->Execute(options_.ProgramFolder)) return;
  if (!Settings().StandAlong) {
    if (ConnectAndShowState()) {
      ShowSideTab(stAll);
    } else {
      MessageDlg("",
                 Settings().UseWebservice ? ResourceText(rscannotconnecttowebservice)
                                          : ResourceText(rscannotconnecttodatabase),
                 TMsgDlgType::Warning, mbOK);
    }
  }
  SaveSettingsOrWarn();
  // Colours, the font and the icon folder may have changed: the scene is built anew with them.
  BuildFontTexture(GLFont());
  RebuildScene();
  RedrawGraph(0);
}

}  // namespace kavrino
