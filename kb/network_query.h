#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/graph.h"

namespace kavrino {

/// A start object of a network query, with the depth to which its neighbourhood is searched;
/// depth -1 marks an object of the current network (Add objects, Expand).
struct TQueryObject {
  std::int32_t ComponentId = 0;
  std::int32_t ComponentType = 0;
  std::int32_t Level = 0;
};

/// A start object named by its identifier in a source database; DbId 0 means any database.
struct TQueryDatabaseId {
  std::int32_t DbId = 0;
  std::string Id;  ///< as the user typed it
  std::int32_t Level = 0;
};

/// What a network query asks for. The dialogs fill it on the user-interface thread before the
/// run; the query step reads it. An empty filter list lets nothing through: without a
/// database, object type or interaction type no neighbour is searched.
struct TNetworkQuery {
  std::vector<TQueryObject> Components;
  std::vector<TQueryDatabaseId> ComponentsByDatabaseId;
  std::vector<std::int32_t> SpeciesFilter;          ///< empty: any species
  std::vector<std::int32_t> TypeFilter;             ///< object (entity) types
  std::vector<std::int32_t> DatabaseFilter;         ///< source databases
  std::vector<std::int32_t> InteractionTypeFilter;  ///< interaction types
  /// Only interactions that join a start object directly to a found object.
  bool OnlyDirect = false;
};

/// Appends a start object given as the dialog grid's texts. A row whose id is empty is
/// skipped (false). Throws std::invalid_argument, naming the text, when a text is not a
/// decimal integer.
bool AddComponentRow(TNetworkQuery& query, std::string_view componentId,
                     std::string_view componentType, std::string_view level);
/// Appends a start object given by a database identifier, as the grid's texts; an empty
/// identifier is skipped (false). Throws std::invalid_argument like AddComponentRow.
bool AddDatabaseIdRow(TNetworkQuery& query, std::string_view dbId, std::string_view id,
                      std::string_view level);

/// Appends every visible, unselected object of graph (interactions never) as a level -1 start
/// object, in index order. Add objects and Expand use it unless the user chose not to connect
/// with the existing objects.
void AddGraphToQuery(TNetworkQuery& query, const TGraph& graph);

}  // namespace kavrino
