#pragma once

// Small dictionaries and pathway templates shared by the template tests.

#include <initializer_list>
#include <string>

#include "dialogs/path_slot_lists.h"
#include "dialogs/path_template.h"
#include "kb/init_data.h"
#include "model/common_variables.h"

namespace kavrino {

inline TInitData PathDictionary() {
  TInitData data;
  data.C_Entity = {{1, "Protein"}, {2, "Gene"}, {4, "Small molecule"}};
  data.C_InteractionType = {{10, "Binding"}, {11, "Expression"}};
  data.C_Databases = {{3, "UniProt", ""}, {5, "Entrez", ""}};
  data.C_InteractionDatabases = {{20, "IntAct"}, {21, "BioGRID"}, {22, "KEGG"}};
  data.C_InteractionId = 6;
  return data;
}

/// The dictionaries of PathDictionary for the life of a test.
class PathDictionaryScope {
 public:
  PathDictionaryScope() {
    InitCommonVariables();
    StoreInitInfo(PathDictionary());
  }
  ~PathDictionaryScope() { FinalizeCommonVariables(); }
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
