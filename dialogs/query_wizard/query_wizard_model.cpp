/*
 * Holds the wizard's state apart from its widgets and turns it into a query. Inputs become rows
 * through the Add methods, rows and boxes are changed by small setters, and Choices() at last
 * reads rows, boxes and filter lists into one TQueryChoices. onlyDirect_[0] is the value that
 * decides for both pages, so its setter keeps the twin box equal and then lets ApplyOnlyDirect()
 * set both current levels. The current levels are numbers, while each row keeps its level as text.
 */
#include "dialogs/query_wizard/query_wizard_model.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "dialogs/query_wizard/organism_rows.h"
#include "kb/init_data.h"
#include "model/common_variables.h"
#include "model/resource_strings.h"

namespace kavrino {

namespace {

// The whole text has to be a decimal integer that fits 32 bits: "42" gives 42, while "", "42a" and
// " 42" throw.
std::int32_t SpeciesId(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("\"" + std::string(text) + "\" is not an integer");
  return value;
}

}  // namespace

bool TQueryWizardModel::Show() {
  std::atomic<bool>& flag =
      use_ == TWizardUse::NewNetwork ? RefillQueryWizard : RefillAddObjectsWizard;
  // Read and cleared in one atomic step, so a request set just afterwards stays for the next show
  // instead of being lost. Each use has its own flag, and one wizard does not consume the other's
  // refill.
  const bool refill = flag.exchange(false);
  if (refill) Refill();
  page_ = 0;
  Inputs.Clear();
  synonymLevel_ = databaseLevel_ = 0;
  // Has to follow the zeroing above: with the box checked both levels end at 1, otherwise they
  // stay 0.
  ApplyOnlyDirect();
  return refill;
}

// The indexes 0, 1 and 2 follow the order of TWizardFilter, whose values the other methods cast to
// an index; Choices() reads the lists in the same order.
void TQueryWizardModel::Refill() {
  const TDictionaries& d = Dictionaries();
  filters_[0].Fill(d.InteractionDatabases);
  filters_[1].Fill(d.EntityNames);
  filters_[2].Fill(d.InteractionTypeNames);
  Inputs.FillNames(d);
}

void TQueryWizardModel::Reset() {
  synonymRows_.clear();
  databaseIdRows_.clear();
  organisms_.clear();
  Inputs.Clear();
  Inputs.Organism.clear();
  synonymLevel_ = databaseLevel_ = 0;
  // Levels stay 1 while "Direct relations only" holds, as its boxes do.
  ApplyOnlyDirect();
  for (TFilterList& filter : filters_)
    filter.SetAllChecked(true);
}

void TQueryWizardModel::SetPage(int page) {
  // Back() on page 0 and Forward() on page 5 stay where they are, as -1 becomes 0 and 6 becomes 5.
  page_ = std::clamp(page, 0, PageCount - 1);
}

void TQueryWizardModel::SetSynonymLevel(int level) {
  // While "Direct relations only" holds the call is ignored, which keeps the level at 1. Otherwise
  // the level is clamped, so 3 becomes 1.
  if (LevelsEnabled()) synonymLevel_ = std::clamp(level, 0, 1);
}

void TQueryWizardModel::SetDatabaseLevel(int level) {
  if (LevelsEnabled()) databaseLevel_ = std::clamp(level, 0, 1);
}

void TQueryWizardModel::SetOnlyDirect(TWizardPage page, bool on) {
  onlyDirect_[Index(page)] = on;
  // The inner call for the other page stops here once its box is stored; without the guard the two
  // pages would call each other without end. The levels are set once, by the outer call.
  // Unchecking leaves them at 1.
  if (mirroring_) return;
  mirroring_ = true;
  SetOnlyDirect(page == TWizardPage::Synonyms ? TWizardPage::DatabaseLinks : TWizardPage::Synonyms,
                on);
  mirroring_ = false;
  ApplyOnlyDirect();
}

void TQueryWizardModel::SetDontConnect(TWizardPage page, bool on) {
  dontConnect_[Index(page)] = on;
  if (mirroring_) return;
  mirroring_ = true;
  SetDontConnect(page == TWizardPage::Synonyms ? TWizardPage::DatabaseLinks : TWizardPage::Synonyms,
                 on);
  mirroring_ = false;
}

void TQueryWizardModel::ApplyOnlyDirect() {
  if (onlyDirect_[0]) synonymLevel_ = databaseLevel_ = 1;
}

bool TQueryWizardModel::AddHit(const TComponentMatch& hit) {
  // A duplicate leaves here, before the organism is added. Past this line back() has to be the new
  // row, so AddObjectRow() must append at the end.
  if (!AddObjectRow(synonymRows_, hit, std::to_string(synonymLevel_))) return false;
  AddOrganismRow(organisms_, hit.ScientificName, synonymRows_.back().OrganismId);
  return true;
}

void TQueryWizardModel::SetSynonymRowLevel(int row, std::string_view level) {
  if (row >= 0 && row < int(synonymRows_.size())) synonymRows_[std::size_t(row)].Level = level;
}

void TQueryWizardModel::DeleteSynonymRow(int row) {
  EraseRow(synonymRows_, row);
}

bool TQueryWizardModel::AddDatabaseIds() {
  if (!AddDatabaseIdRows(databaseIdRows_, Inputs.DatabaseIds, Inputs.ChosenDatabase(),
                         std::to_string(databaseLevel_)))
    return false;
  Inputs.DatabaseIds.clear();
  return true;
}

void TQueryWizardModel::EditDatabaseIdRow(int row) {
  if (row < 0 || row >= int(databaseIdRows_.size())) return;
  const TDatabaseIdRow& entry = databaseIdRows_[std::size_t(row)];
  Inputs.TakeBack(entry);
  // The reference entry points into databaseIdRows_, so the row is deleted only after its values
  // are taken back. A level text other than "1" counts as 0.
  SetDatabaseLevel(entry.Level == "1" ? 1 : 0);
  DeleteDatabaseIdRow(row);
}

void TQueryWizardModel::SetDatabaseIdRowLevel(int row, std::string_view level) {
  if (row >= 0 && row < int(databaseIdRows_.size()))
    databaseIdRows_[std::size_t(row)].Level = level;
}

void TQueryWizardModel::DeleteDatabaseIdRow(int row) {
  EraseRow(databaseIdRows_, row);
}

void TQueryWizardModel::AddOrganism(std::string_view name, std::string_view id) {
  AddOrganismRow(organisms_, name, id);
}

void TQueryWizardModel::DeleteOrganism(int row) {
  EraseRow(organisms_, row);
}

void TQueryWizardModel::SetChecked(TWizardFilter filter, int item, bool checked) {
  filters_[std::size_t(filter)].SetChecked(item, checked);
}

void TQueryWizardModel::SetAllChecked(TWizardFilter filter, bool checked) {
  filters_[std::size_t(filter)].SetAllChecked(checked);
}

TQueryChoices TQueryWizardModel::Choices() const {
  TQueryChoices choices;
  TNetworkQuery& query = choices.Query;
  const bool onlyDirect = onlyDirect_[0];
  // The level is overridden in the query only. A row at "0" goes out as "1" while the box is
  // checked and as "0" again once it is unchecked.
  for (const TSynonymRow& row : synonymRows_)
    AddComponentRow(query, row.ComponentId, row.ComponentType, onlyDirect ? "1" : row.Level);
  for (const TDatabaseIdRow& row : databaseIdRows_)
    AddDatabaseIdRow(query, row.DatabaseId, row.Id, onlyDirect ? "1" : row.Level);
  for (const TOrganismRow& row : organisms_)
    query.SpeciesFilter.push_back(SpeciesId(row.Id));
  query.DatabaseFilter = filters_[0].CheckedIds();
  query.TypeFilter = filters_[1].CheckedIds();
  query.InteractionTypeFilter = filters_[2].CheckedIds();
  query.OnlyDirect = onlyDirect;
  // False for a new network, whatever the box holds.
  choices.ConnectWithExisting = use_ == TWizardUse::AddObjects && !dontConnect_[0];
  choices.DatabaseChecks = filters_[0].Checks();
  choices.TypeChecks = filters_[1].Checks();
  choices.InteractionTypeChecks = filters_[2].Checks();
  choices.Organisms = organisms_;
  return choices;
}

}  // namespace kavrino
