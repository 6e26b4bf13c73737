/*
 * Keeps what the user picks for an expand query as plain data and turns it into a TQueryChoices.
 * Fill takes the selection and the stored checks out of a workspace; the setters then change the
 * rows, the level and the flags, and Choices reads them all without altering them. Ids are held as
 * text in the rows, in the form AddComponentRow takes them. Fill replaces whatever an earlier use
 * left, so edits made before it are lost.
 */
#include "dialogs/query_wizard/expand_model.h"

#include <algorithm>
#include <charconv>

#include "dialogs/query_wizard/organism_rows.h"
#include "files/dictionary_lookup.h"
#include "model/common_variables.h"
#include "model/workspace.h"

namespace kavrino {

namespace {

std::string EntityName(std::int32_t type) {
  const TDictionaries& d = Dictionaries();
  const std::string* name = FindDictionaryEntry(d.EntityIds, d.EntityNames, type);
  return name ? *name : std::string();
}

TExpandObjectRow ObjectRow(TVertex v) {
  const TVertexProperty& p = *v->Prop;
  return {p.Name.str(), EntityName(p.ComponentType),
          p.Species.size() > 0 ? p.Species[0].Name.str() : std::string(),
          std::to_string(p.ComponentId), std::to_string(p.ComponentType)};
}

}  // namespace

void TExpandModel::Fill(const TWorkSpace& ws) {
  objects_.clear();
  for (std::int32_t i = 0; i < ws.SelectedCount(); ++i) {
    const TVertex v = ws.SelectedVertices()[std::size_t(i)];
    // Skipping interactions shifts the numbering: a selection of protein, interaction, protein
    // gives rows 0 and 1, so DeleteObject's index counts rows, not selected vertices.
    if (!IsInteraction(v)) objects_.push_back(ObjectRow(v));
  }
  level_ = 1;
  directOnly_ = dontConnect_ = false;
  organisms_.clear();
  // Line i of SpeciesChecks belongs to species i, and a text that isn't empty means checked.
  // Species past the end of a shorter list count as unchecked.
  for (int i = 0; i < ws.SpeciesNames.Count(); ++i)
    if (i < ws.SpeciesChecks.Count() && !ws.SpeciesChecks.Strings(i).empty())
      AddOrganism(ws.SpeciesNames.Strings(i), std::to_string(ws.SpeciesNames.Objects(i)));
  const TDictionaries& d = Dictionaries();
  filters_[fDatabase].Fill(d.InteractionDatabases, ws.DatabaseChecks);
  filters_[fObjectType].Fill(d.EntityNames, ws.TypeChecks);
  filters_[fInteractionType].Fill(d.InteractionTypeNames, ws.InteractionTypeChecks);
}

void TExpandModel::DeleteObject(int i) {
  if (i >= 0 && std::size_t(i) < objects_.size()) objects_.erase(objects_.begin() + i);
}

void TExpandModel::DeleteAllObjects() {
  objects_.clear();
}

void TExpandModel::SetLevel(int level) {
  if (!directOnly_) level_ = std::clamp(level, 0, MaxLevel);
}

// Turning it off leaves the level at 1; a level of 0 set earlier doesn't come back.
void TExpandModel::SetDirectOnly(bool on) {
  directOnly_ = on;
  if (on) level_ = 1;
}

void TExpandModel::AddOrganism(std::string_view name, std::string_view id) {
  AddOrganismRow(organisms_, name, id);
}

void TExpandModel::DeleteOrganism(int i) {
  if (i >= 0 && std::size_t(i) < organisms_.size()) organisms_.erase(organisms_.begin() + i);
}

TQueryChoices TExpandModel::Choices() const {
  TQueryChoices c;
  const std::string level = std::to_string(level_);
  for (const TExpandObjectRow& row : objects_)
    AddComponentRow(c.Query, row.ComponentId, row.ComponentType, level);
  // Each filter goes out in two forms: the checked ids inside Query and the checks beside it.
  c.Query.DatabaseFilter = filters_[fDatabase].CheckedIds();
  c.DatabaseChecks = filters_[fDatabase].Checks();
  c.Query.TypeFilter = filters_[fObjectType].CheckedIds();
  c.TypeChecks = filters_[fObjectType].Checks();
  c.Query.InteractionTypeFilter = filters_[fInteractionType].CheckedIds();
  c.InteractionTypeChecks = filters_[fInteractionType].Checks();
  for (const TOrganismRow& row : organisms_) {
    std::int32_t id = 0;
    const char* end = row.Id.data() + row.Id.size();
    if (std::from_chars(row.Id.data(), end, id).ptr == end) c.Query.SpeciesFilter.push_back(id);
  }
  c.Organisms = organisms_;
  c.Query.OnlyDirect = directOnly_;
  c.ConnectWithExisting = !dontConnect_;
  return c;
}

}  // namespace kavrino
