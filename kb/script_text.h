#pragma once

// Helpers of the network query script writers.

#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kb/network_query_script.h"

namespace kavrino::script_text {

std::string Decimal(std::int64_t value);
/// The integers joined by "," (the inside of an IN clause).
std::string Join(const std::vector<std::int32_t>& values);
void Append(TScriptLines& script, std::initializer_list<std::string_view> lines);
void Append(TScriptLines& script, const TScriptLines& lines);
/// The distinct levels of the start objects, ascending.
std::set<std::int32_t> QueryLevels(const TNetworkQuery& query);
/// "(id,type<tail>)" per object, joined by "," (the rows of a VALUES clause).
std::string Tuples(const std::vector<TQueryObject>& objects, std::string_view tail);
/// The start objects of one level in array order, each (id, type) once.
std::vector<TQueryObject> ComponentsOfLevel(const TNetworkQuery& query, std::int32_t level);

}  // namespace kavrino::script_text
