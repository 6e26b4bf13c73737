#pragma once

// Rows of the two result statements, shared by the database loader and merger.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>

#include "kb/db_connection.h"
#include "kb/expand_merge.h"
#include "model/property_records.h"

namespace kavrino::db_rows {

/// The objects and interactions of the result: id, type, name, step.
inline constexpr std::string_view kVertexQuery =
    "SELECT c.componentId, c.componentType, c.Name, n.step FROM component c, "
    "network_components n WHERE c.componentId=n.obj_id AND c.componentType=n.type;";

/// One row per participant of each result interaction, with the style of its edge.
TDbResult QueryEdges(TDbConnection& db, std::int32_t interactionEntityId);

/// A new property from the current vertex row: identity, name (empty when null), Level from
/// the step, Marked for a start object (an object, not an interaction, with step 0).
pTVertexProperty VertexProperty(const TDbResult& rows, std::int32_t interactionEntityId);

/// The current edge row: its property and the keys of its ends, in edge direction (from the
/// participant to the interaction when Direction is above 0, else the other way round).
struct TEdgeRow {
  TElementKey From;
  TElementKey To;
  std::unique_ptr<TEdgeProperty> Prop;
};
TEdgeRow EdgeRow(const TDbResult& rows, std::int32_t interactionEntityId);

/// The arrow type of a database arrow text: "-" 0, "->" 1, "-|" 2, "<>" 3, anything else 0.
std::uint8_t ArrowTypeCode(std::string_view text);

/// "Load 3000 object time - <m>min <s>sec <ms>msec".
void LogRowTime(std::int64_t rows, std::chrono::steady_clock::duration span);

}  // namespace kavrino::db_rows
