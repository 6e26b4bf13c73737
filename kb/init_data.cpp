/*
 * Copies the dictionaries read at connection into the shared store and then tells the query
 * wizards to rebuild their lists.
 */
#include "kb/init_data.h"

#include <string>

#include "model/common_variables.h"

namespace kavrino {

std::atomic<bool> RefillQueryWizard{true};
std::atomic<bool> RefillAddObjectsWizard{true};
std::atomic<bool> RefillPathWizard{true};

void StoreInitInfo(const TInitData& data) {
  TDictionaries& d = Dictionaries();
  d.InteractionEntityId = data.C_InteractionId;
  // Each group is cleared before it is filled, so a second connection replaces the entries instead
  // of appending to them. Ids and names are added in the same pass, which keeps an id's text at
  // the same position as its name.
  d.EntityIds.Clear();
  d.EntityNames.Clear();
  for (const auto& e : data.C_Entity) {
    d.EntityIds.Add(std::to_string(e.Id));
    d.EntityNames.Add(e.Name, e.Id);
  }
  d.InteractionTypeIds.Clear();
  d.InteractionTypeNames.Clear();
  for (const auto& t : data.C_InteractionType) {
    d.InteractionTypeIds.Add(std::to_string(t.Id));
    d.InteractionTypeNames.Add(t.Name, t.Id);
  }
  d.DatabaseIds.Clear();
  d.DatabaseNames.Clear();
  d.DatabaseLinks.Clear();
  for (const auto& db : data.C_Databases) {
    d.DatabaseIds.Add(std::to_string(db.Id));
    d.DatabaseNames.Add(db.Name, db.Id);
    d.DatabaseLinks.Add(db.www);
  }
  d.InteractionDatabases.Clear();
  for (const auto& db : data.C_InteractionDatabases)
    d.InteractionDatabases.Add(db.Name, db.Id);
  d.PubMedLink = data.C_PubMed_www;
  // Raised only after the whole store is filled, so a flag seen set stands for complete
  // dictionaries.
  RefillQueryWizard = true;
  RefillAddObjectsWizard = true;
  RefillPathWizard = true;
}

}  // namespace kavrino
