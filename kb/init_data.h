#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace kavrino {

/// The dictionaries of a knowledge base as read at connection, in the source's order.
struct TInitData {
  struct TIdName {
    std::int32_t Id = 0;
    std::string Name;
  };
  struct TIdNameWWW {
    std::int32_t Id = 0;
    std::string Name;
    std::string www;  ///< link template of the database
  };
  std::vector<TIdName> C_Entity;  ///< active entity types
  std::vector<TIdName> C_InteractionType;
  std::vector<TIdNameWWW> C_Databases;
  std::vector<TIdName> C_InteractionDatabases;
  std::int32_t C_InteractionId = -1;  ///< entity type of interactions; -1 when there is none
  std::string C_PubMed_www;
};

/// Set whenever the dictionaries are replaced; each query wizard window (new network, Add
/// objects, pathway) rebuilds its check lists when it is next shown and clears its flag.
extern std::atomic<bool> RefillQueryWizard;
extern std::atomic<bool> RefillAddObjectsWizard;
extern std::atomic<bool> RefillPathWizard;

/// Replaces every dictionary group (Dictionaries()) by the init data, in its order, and sets
/// the three refill flags.
void StoreInitInfo(const TInitData& data);

}  // namespace kavrino
