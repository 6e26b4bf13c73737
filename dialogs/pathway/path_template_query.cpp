/*
 * Translates the wizard's choices into a pathway query, slot by slot and in the same order, so
 * that positions in the query match those in the template. Row ids are held as text and become
 * numbers in Id, whose exception ends the whole translation at the first bad one.
 */
#include "dialogs/pathway/path_template_query.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "dialogs/pathway/path_template_error.h"
#include "files/number_text.h"
#include "model/resource_strings.h"

namespace kavrino {

namespace {

// Slots are numbered for the user as the wizard shows them: object i is 2i + 1.
std::int32_t Id(std::string_view text, std::size_t slot) {
  std::int32_t id = 0;
  // The slot index serves only the message: a bad id in the object at index 2 is reported for slot
  // 5, as interactions take the even numbers.
  if (!ParseInteger(text, id))
    throw EPathTemplateError(FormatResource(rspathslotbadid, {std::to_string(2 * slot + 1), text}));
  return id;
}

TPathObjectSlot ObjectSlot(const TObjectSlotChoices& choices, std::size_t index) {
  TPathObjectSlot slot;
  slot.TypeFilter = choices.Types.CheckedIds();
  for (const TOrganismRow& row : choices.Organisms)
    slot.SpeciesFilter.push_back(Id(row.Id, index));
  for (const TSynonymRow& row : choices.Objects)
    slot.Components.push_back({Id(row.ComponentId, index), Id(row.ComponentType, index)});
  // Only the database id is parsed; the identifier itself passes on as text.
  for (const TDatabaseIdRow& row : choices.Identifiers)
    slot.ComponentsByDatabaseId.push_back({Id(row.DatabaseId, index), row.Id});
  return slot;
}

TPathDirection Direction(TSlotDirection direction) {
  switch (direction) {
    case TSlotDirection::LeftToRight:
      return TPathDirection::LeftToRight;
    case TSlotDirection::RightToLeft:
      return TPathDirection::RightToLeft;
    case TSlotDirection::Any:
      // Leaves the switch for the final return, which also covers a value outside the enumerators.
      break;
  }
  return TPathDirection::Any;
}

}  // namespace

TPathQuery PathQueryFromTemplate(const TPathTemplate& path) {
  TPathQuery query;
  for (std::size_t i = 0; i < path.Objects.size(); ++i)
    query.Objects.push_back(ObjectSlot(path.Objects[i], i));
  for (const TInteractionSlotChoices& choices : path.Interactions)
    query.Interactions.push_back({choices.InteractionTypes.CheckedIds(),
                                  choices.Databases.CheckedIds(), Direction(choices.Direction)});
  return query;
}

}  // namespace kavrino
