#pragma once

// Small dictionaries and pathway templates shared by the template tests.

#include <initializer_list>
#include <string>

#include "dialogs/pathway/path_slot_lists.h"
#include "dialogs/pathway/path_template.h"
#include "kb/init_data.h"
#include "model/common_variables.h"
#include "tests/dialogs/wizard_dictionary.h"

namespace kavrino {

/// The dictionaries of WizardDictionary for the life of a test.
class PathDictionaryScope {
 public:
  PathDictionaryScope() { StoreInitInfo(WizardDictionary()); }
  PathDictionaryScope(const PathDictionaryScope&) = delete;
  PathDictionaryScope& operator=(const PathDictionaryScope&) = delete;
};

/// A template of the given length with every slot's lists filled from the dictionaries.
inline TPathTemplate FilledTemplate(int length) {
  TPathTemplate path;
  path.SetPathLen(length);
  for (TObjectSlotChoices& slot : path.Objects)
    FillSlotLists(slot);
  for (TInteractionSlotChoices& slot : path.Interactions)
    FillSlotLists(slot);
  return path;
}

inline void Check(TFilterList& list, std::initializer_list<int> items) {
  for (int i : items)
    list.SetChecked(i, true);
}

inline TSynonymRow ObjectRow(const std::string& name, const std::string& type,
                             const std::string& organism, const std::string& id,
                             const std::string& typeId, const std::string& speciesId) {
  return {name, type, organism, "", id, typeId, speciesId};
}

inline TDatabaseIdRow IdentifierRow(const std::string& id, const std::string& database,
                                    const std::string& databaseId) {
  return {id, database, "", databaseId};
}

}  // namespace kavrino
