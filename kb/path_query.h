#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kavrino {

/// An object named in a pathway slot by its id and type.
struct TPathComponent {
  std::int32_t ComponentId = 0;
  std::int32_t ComponentType = 0;
};

/// An object named in a pathway slot by its identifier in a source database; DbId 0 means any
/// database.
struct TPathDatabaseId {
  std::int32_t DbId = 0;
  std::string Id;  ///< as the user typed it
};

/// One object slot of a pathway template. It names objects when Components or
/// ComponentsByDatabaseId is not empty; otherwise only the filters restrict it.
struct TPathObjectSlot {
  std::vector<TPathComponent> Components;
  std::vector<TPathDatabaseId> ComponentsByDatabaseId;
  std::vector<std::int32_t> TypeFilter;     ///< object (entity) types; empty: any type
  std::vector<std::int32_t> SpeciesFilter;  ///< empty: any species
  bool NamesObjects() const { return !Components.empty() || !ComponentsByDatabaseId.empty(); }
};

/// Which way the interactions of a slot must point, seen along the template.
enum class TPathDirection : std::int8_t {
  RightToLeft = -1,  ///< from object slot s + 1 to object slot s
  Any = 0,
  LeftToRight = 1,  ///< from object slot s to object slot s + 1
};

/// One interaction slot of a pathway template; slot s joins object slots s and s + 1.
struct TPathInteractionSlot {
  std::vector<std::int32_t> InteractionTypeFilter;
  std::vector<std::int32_t> DatabaseFilter;  ///< source databases that record the interaction
  TPathDirection Direction = TPathDirection::Any;
};

/// A pathway template: object slots 0 .. n-1 in chain order joined by the interaction slots
/// 0 .. n-2. The pathway wizard fills it on the user-interface thread before the run; the
/// query step reads it.
struct TPathQuery {
  std::vector<TPathObjectSlot> Objects;
  std::vector<TPathInteractionSlot> Interactions;
};

/// Why the template cannot be searched, as the user reads it (slots numbered from 1 in chain
/// order, as the wizard shows them), or an empty text when it can: it needs at least two
/// object slots with one interaction slot between each two, first and last slots that name
/// objects, and at least one interaction type and one database in every interaction slot.
std::string PathQueryProblem(const TPathQuery& query);

}  // namespace kavrino
