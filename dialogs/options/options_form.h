#pragma once

#include <string>

#include "dialogs/options/options_model.h"
#include "model/resource_strings.h"
#include "session/command_guard.h"
#include "session/session.h"
#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/color_dialog.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/float_spin_edit.h"
#include "ui/font_dialog.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/page_control.h"
#include "ui/panel.h"
#include "ui/select_directory_dialog.h"

namespace kavrino {

/// "Options": the connection, colours and label font, language, folders, programs and load
/// options. Each showing starts from the current settings and connection parameters; "Save"
/// stores the edits into them (and translates the windows), closing it otherwise discards
/// them. The database list comes over a connection of its own, so the live connection stays
/// as it is until the caller reconnects after a save.
class TOptionsForm : public ui::TForm {
 public:
  /// Its commands are off while the session's work is under way.
  TOptionsForm(ui::TComponent* owner, TSession& session);
  ~TOptionsForm() override;

  /// Shows the dialog modally for the program in folder (ending with '/'); true when saved.
  bool Execute(const std::string& folder);
  const TOptionsModel& Model() const { return model_; }

  ui::TPageControl* OptionsPage;
  ui::TTabSheet *TabDBConnection, *TabSheetColor, *TabCommon, *LoadPage;
  ui::TCheckBox *CheckBoxUseWebservice, *CheckBoxProxy, *CheckBoxStandAlong;
  ui::TGroupBox *GroupBoxWebservice, *GroupBoxProxy, *GroupBoxMySQL;
  ui::TEdit *EditWSAddress, *EditWSUsername, *EditWSPassword;
  ui::TEdit *EditProxyHost, *EditProxyPort, *EditProxyUser, *EditProxyPassword;
  ui::TEdit *EditHost, *EditPort, *EditUsername, *EditPassword;
  ui::TComboBox* ComboBoxDB;  ///< the database name
  /// Colour swatches, and the font sample on the background colour.
  ui::TLabel *EdgeSelectionColor, *SelectionColor, *BackgroundColor, *FontExample;
  ui::TButton *ButtonEdgeSelection, *ButtonSelection, *ButtonBackground, *ButtonFont, *Button3;
  ui::TComboBox* ComboBoxLanguage;
  ui::TSpinEdit* SpinEditCPU;
  ui::TEdit *EditImagePath, *EditLangPath, *EditBrowserCommand, *EditMailCommand;
  ui::TButton *Button1, *Button2;
  ui::TCheckBox *GPUCheckBox, *CheckBoxLoadSentences, *CheckBoxLoadLinks;
  ui::TButton *ButtonSave, *ButtonCancel;
  ui::TColorDialog *ColorDialog, *FontColorDialog;
  ui::TFontDialog* FontDialog;
  ui::TSelectDirectoryDialog* SelectDirectoryDialog;

 private:
  void BuildConnectionPage();
  void BuildWebserviceGroup();
  void BuildMySQLGroup();
  void BuildColorPage();
  void BuildCommonPage();
  void BuildLoadPage();
  void BuildButtons();
  /// A labelled edit in row of parent; masked when password.
  ui::TEdit* AddEdit(const char* name, TResourceString label, ui::TWinControl* parent, int row,
                     bool password = false);

  void FormShow(ui::TComponent& sender);
  /// The controls show the model's values.
  void ShowValues();
  /// The model takes the controls' values.
  void TakeValues();
  void ApplyEnabling();
  void LoginChanged();
  void ComboBoxDBEnter(ui::TComponent& sender);
  void EditPortExit(ui::TComponent& sender);
  void PickColor(ui::TLabel& swatch);
  void ButtonFontClick(ui::TComponent& sender);
  void Button3Click(ui::TComponent& sender);
  void PickFolder(ui::TEdit& edit);
  void ButtonSaveClick(ui::TComponent& sender);

  TOptionsModel model_;
  std::string folder_;
  TCommandGuard::TRegistration commands_;
};

/// The one options dialog; made at start, null before.
inline constexpr TSessionWindow<TOptionsForm> OptionsForm{"OptionsForm"};

}  // namespace kavrino
