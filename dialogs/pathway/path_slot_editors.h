#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/pathway/path_template.h"
#include "dialogs/query_wizard/object_rows.h"

namespace kavrino {

/// The object-slot dialog without widgets: the inputs of its pages and the rules that change
/// its slot, which lives in the wizard's template (the template is the truth; the dialog
/// mirrors it). The rows follow the query wizard's rules without levels, and a found object
/// does not bring its organism.
class TObjectSlotEditor {
 public:
  static constexpr int PageCount = 4;

  TObjectSlotEditor(TPathTemplate& path, int slotIndex) : path_(path), SlotIndex(slotIndex) {}
  TObjectSlotChoices& Slot() { return path_.Objects.at(std::size_t(SlotIndex)); }
  const TObjectSlotChoices& Slot() const { return path_.Objects.at(std::size_t(SlotIndex)); }

  /// Takes the drop-downs and the type list from the dictionaries; a type that was checked
  /// stays checked (by id), so showing the dialog never loses the slot's filters. Call it
  /// only while the knowledge base is connected.
  void FillLists();
  /// Whether FillLists has run.
  bool ListsFilled() const { return listsFilled_; }
  /// What a show does: the first page, empty inputs, "Any" in both drop-downs.
  void Show();
  /// Empties the rows and the inputs, both drop-downs on "Any", every type unchecked.
  void Reset();

  int Page() const { return page_; }
  void SetPage(int page);

  TObjectInputs Inputs;

  /// Adds found objects, each once; answers whether any was added.
  bool AddHits(const std::vector<TComponentMatch>& hits);
  /// Adds a row per line of Inputs.DatabaseIds with the chosen database ("Any": id "0") and
  /// empties them; false, adding nothing, without a line.
  bool AddDatabaseIds();
  /// Puts an identifier row back into the inputs and deletes it.
  void EditDatabaseIdRow(int row);
  void AddOrganism(std::string_view name, std::string_view id);

  void SetTypeChecked(int item, bool checked) { Slot().Types.SetChecked(item, checked); }
  void SetAllTypesChecked(bool checked) { Slot().Types.SetAllChecked(checked); }

 private:
  TPathTemplate& path_;

 public:
  /// The slot's position among the template's object slots; the wizard keeps it current.
  int SlotIndex;

 private:
  int page_ = 0;
  bool listsFilled_ = false;
};

/// The interaction-slot dialog without widgets: its pages and the rules that change its slot
/// in the wizard's template.
class TInteractionSlotEditor {
 public:
  static constexpr int PageCount = 3;
  enum class TList { Databases, InteractionTypes };

  TInteractionSlotEditor(TPathTemplate& path, int slotIndex) : path_(path), SlotIndex(slotIndex) {}
  TInteractionSlotChoices& Slot() { return path_.Interactions.at(std::size_t(SlotIndex)); }
  const TInteractionSlotChoices& Slot() const {
    return path_.Interactions.at(std::size_t(SlotIndex));
  }

  /// Takes both lists from the dictionaries, keeping the checks of the items it had (by id).
  /// Call it only while the knowledge base is connected.
  void FillLists();
  bool ListsFilled() const { return listsFilled_; }
  void Show() { page_ = 0; }
  /// Direction "Any", every database and interaction type unchecked.
  void Reset();

  int Page() const { return page_; }
  void SetPage(int page);

  void SetDirection(TSlotDirection direction) { Slot().Direction = direction; }
  TFilterList& List(TList list);
  void SetChecked(TList list, int item, bool checked) { List(list).SetChecked(item, checked); }
  void SetAllChecked(TList list, bool checked) { List(list).SetAllChecked(checked); }

 private:
  TPathTemplate& path_;

 public:
  int SlotIndex;

 private:
  int page_ = 0;
  bool listsFilled_ = false;
};

}  // namespace kavrino
