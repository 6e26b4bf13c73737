#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dialogs/pathway/path_slot_panels.h"
#include "dialogs/pathway/path_template.h"
#include "kb/path_query.h"
#include "session/command_guard.h"
#include "session/session.h"
#include "ui/button.h"
#include "ui/float_spin_edit.h"
#include "ui/form.h"
#include "ui/image_list.h"
#include "ui/label.h"
#include "ui/menu.h"
#include "ui/open_dialog.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"

namespace kavrino {

/// "Pathway wizard": the user draws a pathway template, a chain of object slots joined by
/// interaction slots, sets each slot's constraints in its dialog, saves and opens templates
/// and runs the pathway query. The template (a TPathTemplate) is the truth; the slot panels,
/// the overview strip and the slot dialogs mirror it. Not modal; closing hides it.
class TPathWizardForm : public ui::TForm {
 public:
  /// Its commands, and its slots', are off while the session's work is under way; its query
  /// runs on the session's runner.
  TPathWizardForm(ui::TComponent* owner, TSession& session);
  ~TPathWizardForm() override;

  const TPathTemplate& Template() const { return path_; }

  /// Chain editing, k an object slot index (-1: before the first). InsertObjectSlot adds an
  /// object slot after k and an interaction slot with it while the template is shorter than
  /// 10; DeleteObjectSlot removes object k with the interaction before it (after it for
  /// k = 0) while it is longer than 1.
  void InsertObjectSlot(int k);
  void DeleteObjectSlot(int k);
  /// Sets every slot's Valid and answers whether all are valid.
  bool CheckTemplate();
  /// Numbers, captions, summaries, icons and heights of all slots.
  void UpdateSlots();
  /// Places the slot panels and the overview boxes in chain order.
  void ArrangeSlots();
  /// Reads a template file into the wizard; a file that cannot be read shows an error box
  /// and leaves the template as it was. Answers whether it was read.
  bool OpenTemplate(const std::string& fileName);
  /// Writes the template to a file; a failure shows an error box. Answers whether it was
  /// written.
  bool SaveTemplate(const std::string& fileName);

  /// Runs the pathway query of a checked template, taken on the user-interface thread; the
  /// main window sets it.
  std::function<void(const TPathQuery& query)> OnFindPathways;

  ui::TMainMenu* MainMenu;
  ui::TMenuItem *MenuFile, *MenuNew, *MenuOpen, *MenuSave, *MenuExit, *MenuHelp;
  ui::TPanel* Panel1;
  ui::TLabel* LabelPathLen;
  ui::TSpinEdit* PathLen;
  ui::TScrollBox* PathScrollBox;
  ui::TScrollBox* ScrollBox;
  ui::TPanel* PanelAddFirst;
  ui::TButton* ButtonAddFirst;
  ui::TPanel* Panel2;
  ui::TButton* StartPathQuery;
  ui::TSaveDialog* SaveDialog;
  ui::TOpenDialog* OpenDialog;
  /// Picture 0 stands for several objects or identifiers.
  ui::TImageList* ImageList;
  /// The direction pictures (see FillDirectionImages).
  ui::TImageList* ArImageList;
  /// The slots in chain order within each list; they mirror the template's lists.
  std::vector<TNetObject*> Objects;
  std::vector<TInteraction*> Interactions;

 private:
  void CreateControls();
  void CreateMenu();
  TNetObject* NewObjectSlot(int index);
  TInteraction* NewInteractionSlot(int index);
  /// Makes as many slot panels as the template has slots, adding or removing at the end.
  void MatchSlotsToTemplate();
  void ShowObjectIcon(TNetObject& slot, int index);

  void FormShow(ui::TComponent& sender);
  void PathLenChange(ui::TComponent& sender);
  void StartPathQueryClick(ui::TComponent& sender);
  void MenuNewClick(ui::TComponent& sender);
  void MenuOpenClick(ui::TComponent& sender);
  void MenuSaveClick(ui::TComponent& sender);
  void SlotDialogClose(ui::TComponent& sender, ui::TCloseAction& action);

  TPathTemplate path_;
  TSession& session_;
  TCommandGuard::TRegistration commands_;
};

/// The one pathway wizard; made at start, null before.
inline constexpr TSessionWindow<TPathWizardForm> PathWizardForm{"PathWizardForm"};

}  // namespace kavrino
