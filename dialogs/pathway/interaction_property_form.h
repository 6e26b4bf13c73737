#pragma once

#include "dialogs/filters/filter_check_page.h"
#include "dialogs/pathway/path_slot_editors.h"
#include "dialogs/pathway/slot_dialog.h"
#include "ui/combo_box.h"
#include "ui/html_view.h"
#include "ui/image_list.h"
#include "ui/paint_box.h"

namespace kavrino {

/// The dialog of a pathway interaction slot: the direction with the summaries of the two
/// object slots around it, the source databases and the interaction types. It edits the slot
/// in the wizard's template through a TInteractionSlotEditor and mirrors it. Not modal;
/// closing hides it and runs OnClose, which the wizard sets.
class TInteractionPropertyForm : public TSlotDialog {
 public:
  /// directions: the wizard's direction pictures (see FillDirectionImages), which outlive
  /// the dialog.
  TInteractionPropertyForm(ui::TComponent* owner, TPathTemplate& path, int slotIndex,
                           ui::TImageList& directions);

  TInteractionSlotEditor& Editor() { return editor_; }
  int SlotIndex() const { return editor_.SlotIndex; }
  void SetSlotIndex(int index) { editor_.SlotIndex = index; }

  /// Takes the lists from the dictionaries when the knowledge base is connected; the slot's
  /// checks stay.
  void FillLists();
  /// Direction "Any", every database and interaction type unchecked.
  void Reset() override;
  void ApplyLanguage();
  /// Shows the slot again, after it changed outside the dialog.
  void ShowAll();

  ui::TTabSheet *TabDirection, *TabDBFilter, *TabInteractionType;
  ui::TComboBox* ComboBoxDirection;
  ui::TPaintBox* ArImage;
  ui::THtmlView *HTMLPanelLeft, *HTMLPanelRight;
  TFilterCheckPage *DatabaseFilter, *InteractionTypeFilter;
  ui::TCheckGroup *CheckDatabase, *CheckInteractionType;
  /// The direction pictures; ArImage shows the chosen one.
  ui::TImageList* const ArImageList;

 protected:
  int EditorPage() const override { return editor_.Page(); }
  void SetEditorPage(int page) override { editor_.SetPage(page); }

 private:
  /// Fills the editor's lists when the knowledge base is connected; answers whether it did.
  bool TakeLists();
  void CreateDirectionPage();
  TFilterCheckPage* CreateFilterPage(ui::TTabSheet* page, TInteractionSlotEditor::TList list,
                                     const char* suffix, const char* group, const char* buttons);
  void FormShow(ui::TComponent& sender);
  void ComboBoxDirectionDrawItem(ui::TWinControl& control, ui::TCanvas& canvas, int index,
                                 const ui::TRect& rect, ui::TOwnerDrawState state);
  void TabDirectionResize(ui::TComponent& sender);

  TInteractionSlotEditor editor_;
};

}  // namespace kavrino
