/*
 * Holds the state of an expand query apart from any controls: object rows, a level, organisms and
 * three check lists. Fill starts it afresh from the workspace's selection and saved checks and
 * from the dictionaries, so earlier edits are lost. The setters change it, and Choices turns it
 * into a query without altering it.
 */
#include "dialogs/expand_model.h"

#include <algorithm>
#include <charconv>

#include "dialogs/organism_rows.h"
#include "model/common_variables.h"
#include "model/workspace.h"

namespace kavrino {

namespace {

// EntityIds and EntityNames are parallel lists: the position of the id in one gives the name in
// the other. An unknown id, or one without a name at its position, gives an empty string.
std::string EntityName(std::int32_t type) {
  const TDictionaries& d = Dictionaries();
  const int i = d.EntityIds.IndexOf(std::to_string(type));
  return i >= 0 && i < d.EntityNames.Count() ? d.EntityNames.Strings(i) : std::string();
}

// Shows the first species only, or an empty cell when there is none. The ids are kept as text, the
// form in which Choices passes them on.
TExpandObjectRow ObjectRow(TVertex v) {
  const TVertexProperty& p = *v->Prop;
  return {p.Name.str(), EntityName(p.ComponentType),
          p.Species.size() > 0 ? p.Species[0].Name.str() : std::string(),
          std::to_string(p.ComponentId), std::to_string(p.ComponentType)};
}

// Item i is checked when line i of the workspace's list is not empty.
std::vector<TFilterItem> FilterItems(const TStringList& source, const TStringList& checks) {
  std::vector<TFilterItem> items;
  // A check list shorter than the source leaves the rest unchecked: with five items and three
  // lines, items 3 and 4 are off.
  for (int i = 0; i < source.Count(); ++i)
    items.push_back({source.Strings(i), std::int32_t(source.Objects(i)),
                     i < checks.Count() && !checks.Strings(i).empty()});
  return items;
}

// Appends one check per item but only the checked ids. Ids 4, 7 and 9 with 7 unchecked give ids
// {4, 9} and checks {true, false, true}.
void CopyChecked(const std::vector<TFilterItem>& items, std::vector<std::int32_t>& ids,
                 std::vector<bool>& checks) {
  for (const TFilterItem& item : items) {
    checks.push_back(item.Checked);
    if (item.Checked) ids.push_back(item.Id);
  }
}

}  // namespace

void TExpandModel::Fill(const TWorkSpace& ws) {
  objects_.clear();
  for (std::int32_t i = 0; i < ws.SelectedCount(); ++i) {
    const TVertex v = ws.SelectedVertices()[std::size_t(i)];
    // Interactions can be part of the selection, but only objects become rows.
    if (!IsInteraction(v)) objects_.push_back(ObjectRow(v));
  }
  level_ = 1;
  directOnly_ = dontConnect_ = false;
  organisms_.clear();
  for (int i = 0; i < ws.SpeciesNames.Count(); ++i)
    if (i < ws.SpeciesChecks.Count() && !ws.SpeciesChecks.Strings(i).empty())
      AddOrganism(ws.SpeciesNames.Strings(i), std::to_string(ws.SpeciesNames.Objects(i)));
  const TDictionaries& d = Dictionaries();
  filters_[fDatabase] = FilterItems(d.InteractionDatabases, ws.DatabaseChecks);
  filters_[fObjectType] = FilterItems(d.EntityNames, ws.TypeChecks);
  filters_[fInteractionType] = FilterItems(d.InteractionTypeNames, ws.InteractionTypeChecks);
}

// An index outside the list is ignored; the sign is tested before the cast, which would turn -1
// into a huge number.
void TExpandModel::DeleteObject(int i) {
  if (i >= 0 && std::size_t(i) < objects_.size()) objects_.erase(objects_.begin() + i);
}

void TExpandModel::DeleteAllObjects() {
  objects_.clear();
}

// Ignored while only direct interactions are wanted, which keeps the level at the 1 that
// SetDirectOnly sets.
void TExpandModel::SetLevel(int level) {
  if (!directOnly_) level_ = std::clamp(level, 0, MaxLevel);
}

// Turning the option off again leaves the level at 1; the earlier level is not restored.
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

void TExpandModel::SetChecked(TFilter f, int i, bool checked) {
  if (i >= 0 && std::size_t(i) < filters_[f].size()) filters_[f][std::size_t(i)].Checked = checked;
}

void TExpandModel::SetAllChecked(TFilter f, bool checked) {
  for (TFilterItem& item : filters_[f])
    item.Checked = checked;
}

TQueryChoices TExpandModel::Choices() const {
  TQueryChoices c;
  // One level applies to every object row of the query.
  const std::string level = std::to_string(level_);
  for (const TExpandObjectRow& row : objects_)
    AddComponentRow(c.Query, row.ComponentId, row.ComponentType, level);
  CopyChecked(filters_[fDatabase], c.Query.DatabaseFilter, c.DatabaseChecks);
  CopyChecked(filters_[fObjectType], c.Query.TypeFilter, c.TypeChecks);
  CopyChecked(filters_[fInteractionType], c.Query.InteractionTypeFilter, c.InteractionTypeChecks);
  for (const TOrganismRow& row : organisms_) {
    std::int32_t id = 0;
    const char* end = row.Id.data() + row.Id.size();
    if (std::from_chars(row.Id.data(), end, id).ptr == end) c.Query.SpeciesFilter.push_back(id);
  }
  c.Organisms = organisms_;
  c.Query.OnlyDirect = directOnly_;
  // The flag is stored negated, so the false that Fill sets means connecting is on.
  c.ConnectWithExisting = !dontConnect_;
  return c;
}

}  // namespace kavrino
