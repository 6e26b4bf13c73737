#pragma once

#include <string>
#include <utility>

#include "kb/init_data.h"
#include "kb/knowledge_source.h"
#include "model/common_variables.h"

namespace kavrino {

// Hits a synonym search could give.
inline const TComponentMatch kP53{7157, 1, "TP53", "Protein", 9606, "Homo sapiens", {}};
inline const TComponentMatch kMdm2{4193, 1, "MDM2", "Protein", 9606, "Homo sapiens", {}};
inline const TComponentMatch kMouseP53{22059, 1, "Trp53", "Protein", 10090, "Mus musculus", {}};
inline const TComponentMatch kP53Gene{7157, 2, "TP53", "Gene", 9606, "Homo sapiens", {}};
inline const TComponentMatch kAtp{5957, 4, "ATP", "Small molecule", -1, "", {}};

/// A small set of dictionaries: three object types, two interaction types, two databases of
/// identifiers and three source databases.
inline TInitData WizardDictionary() {
  TInitData data;
  data.C_Entity = {{1, "Protein"}, {2, "Gene"}, {4, "Small molecule"}};
  data.C_InteractionType = {{10, "Binding"}, {11, "Expression"}};
  data.C_Databases = {{3, "UniProt", ""}, {5, "Entrez", ""}};
  data.C_InteractionDatabases = {{20, "IntAct"}, {21, "BioGRID"}, {22, "KEGG"}};
  data.C_InteractionId = 6;
  return data;
}

/// The dictionaries a network of the test network builder needs: Protein 1, Gene 2 and
/// Interaction 6, the source databases DBA 11 and DBB 12, the interaction type binding 21.
inline void AddNetworkDictionaries(TDictionaries& d) {
  for (auto [id, name] : {std::pair{1, "Protein"}, {2, "Gene"}, {6, "Interaction"}}) {
    d.EntityIds.Add(std::to_string(id));
    d.EntityNames.Add(name, id);
  }
  d.InteractionDatabases.Add("DBA", 11);
  d.InteractionDatabases.Add("DBB", 12);
  d.InteractionTypeNames.Add("binding", 21);
}

}  // namespace kavrino
