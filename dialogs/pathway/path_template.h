#pragma once

#include <string>
#include <vector>

#include "dialogs/filters/filter_list.h"
#include "dialogs/query_wizard/object_rows.h"
#include "dialogs/query_wizard/query_choices.h"

namespace kavrino {

/// What an object slot of a pathway template names and allows, as its dialog shows it: the
/// objects found by synonym (the level stays empty), the database identifiers (the level
/// stays empty; database id "0" for any), the organisms, and the object-type checks.
struct TObjectSlotChoices {
  std::vector<TSynonymRow> Objects;
  std::vector<TDatabaseIdRow> Identifiers;
  std::vector<TOrganismRow> Organisms;
  TFilterList Types;
};

/// The direction choice of an interaction slot, as the item index of its drop-down.
enum class TSlotDirection { Any = 0, LeftToRight = 1, RightToLeft = 2 };

/// What an interaction slot allows: its direction, source databases and interaction types.
struct TInteractionSlotChoices {
  TSlotDirection Direction = TSlotDirection::Any;
  TFilterList Databases;
  TFilterList InteractionTypes;
};

/// A pathway template: object slots joined by interaction slots; interaction i joins objects
/// i and i + 1. The user sees the slots numbered from 1 in chain order. A template always has
/// 1 to kMaxPathLen interaction slots.
class TPathTemplate {
 public:
  static constexpr int kMaxPathLen = 10;

  /// Object 1, interaction 2, object 3, all empty.
  TPathTemplate();

  int PathLen() const { return int(Interactions.size()); }
  /// Inserts a new object slot after object k (k = -1: before the first) and a new
  /// interaction slot at k (at 0 for k = -1), so the chain stays object, interaction, object.
  void AddSlotAfter(int k);
  /// AddSlotAfter while the template is shorter than kMaxPathLen; answers whether it grew.
  bool InsertObjectSlot(int k);
  /// Removes object k with the interaction before it (after it for k = 0) while the template
  /// is longer than 1; answers whether it shrank.
  bool DeleteObjectSlot(int k);
  /// Grows at the end or cuts at the end to n interaction slots, n kept within 1 to
  /// kMaxPathLen.
  void SetPathLen(int n);

  std::vector<TObjectSlotChoices> Objects;
  std::vector<TInteractionSlotChoices> Interactions;
};

}  // namespace kavrino
