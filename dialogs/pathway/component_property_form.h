#pragma once

#include "dialogs/filters/filter_check_page.h"
#include "dialogs/pathway/path_slot_editors.h"
#include "dialogs/pathway/slot_dialog.h"
#include "dialogs/query_wizard/object_pages.h"
#include "session/command_guard.h"
#include "session/session.h"

namespace kavrino {

/// The dialog of a pathway object slot: objects by synonym, objects by database identifier,
/// organisms and object types, the query wizard's pages without levels. It edits the slot in
/// the wizard's template through a TObjectSlotEditor and mirrors it. Not modal; closing hides
/// it and runs OnClose, which the wizard sets.
class TComponentPropertyForm : public TSlotDialog, public TObjectPages {
 public:
  /// Its searches run on the session's runner, and are off while its work is under way.
  TComponentPropertyForm(ui::TComponent* owner, TSession& session, TPathTemplate& path,
                         int slotIndex);

  TObjectSlotEditor& Editor() { return editor_; }
  /// The slot's position among the template's object slots.
  int SlotIndex() const { return editor_.SlotIndex; }
  void SetSlotIndex(int index) { editor_.SlotIndex = index; }

  /// Takes the lists from the dictionaries when the knowledge base is connected; the slot's
  /// checks stay.
  void FillLists();
  /// Empties the slot and unchecks its types.
  void Reset() override;
  /// Sets the captions from the current texts.
  void ApplyLanguage();
  /// Shows the slot again, after it changed outside the dialog.
  void ShowAll();

  ui::TTabSheet* TabObjTypeFilter;
  TFilterCheckPage* TypeFilter;
  ui::TCheckGroup* CheckObjectType;

 protected:
  int EditorPage() const override { return editor_.Page(); }
  void SetEditorPage(int page) override { editor_.SetPage(page); }

  TObjectInputs& Inputs() override { return editor_.Inputs; }
  bool AddDatabaseIds() override { return editor_.AddDatabaseIds(); }
  void EditDatabaseIdRow(int entry) override { editor_.EditDatabaseIdRow(entry); }
  void AddOrganism(std::string_view name, std::string_view id) override {
    editor_.AddOrganism(name, id);
  }
  void ShowInputs() override { ShowObjectInputs(); }
  void ShowDatabaseIdRows() override { ShowEntries(editor_.Slot().Identifiers); }
  void ShowOrganisms() override { ShowEntries(editor_.Slot().Organisms); }

 private:
  /// Fills the editor's lists when the knowledge base is connected; answers whether it did.
  bool TakeLists();
  void ConnectRows();
  void ShowRows();

  void FormShow(ui::TComponent& sender);
  void ButtonSynAddClick(ui::TComponent& sender);

  TObjectSlotEditor editor_;
  TCommandGuard::TRegistration commands_;
};

}  // namespace kavrino
