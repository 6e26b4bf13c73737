/*
 * Fills a TNetworkQuery with start objects from the texts of a grid row or from an existing graph.
 * The row functions treat an empty id as a blank row and convert the numeric texts strictly.
 * AddGraphToQuery gives its objects level -1, which sets them apart from those with a search
 * depth.
 */
#include "kb/network_query.h"

#include <charconv>
#include <stdexcept>

#include "model/workspace.h"

namespace kavrino {

namespace {

std::int32_t ToInteger(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "12a" stops at the a and is refused, as are a leading space,
  // a plus sign and a value beyond 32 bits.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("\"" + std::string(text) + "\" is not an integer");
  return value;
}

}  // namespace

bool AddComponentRow(TNetworkQuery& query, std::string_view componentId,
                     std::string_view componentType, std::string_view level) {
  if (componentId.empty()) return false;
  // All three texts are converted before the append, so a throw leaves the list as it was.
  query.Components.push_back({ToInteger(componentId), ToInteger(componentType), ToInteger(level)});
  return true;
}

bool AddDatabaseIdRow(TNetworkQuery& query, std::string_view dbId, std::string_view id,
                      std::string_view level) {
  if (id.empty()) return false;
  query.ComponentsByDatabaseId.push_back({ToInteger(dbId), std::string(id), ToInteger(level)});
  return true;
}

void AddGraphToQuery(TNetworkQuery& query, const TGraph& graph) {
  for (std::int32_t i = 0; i < graph.VertexCount(); ++i) {
    const TVertex v = graph.GetVertex(i);
    if (!v->Prop || IsInteraction(v) || v->Prop->Selected) continue;
    query.Components.push_back({v->Prop->ComponentId, v->Prop->ComponentType, -1});
  }
}

}  // namespace kavrino
