/*
 * Formats numbers and lists as SQL text, appends lines to a script, and picks out the start
 * objects of a network query by level.
 */
#include "kb/script_text.h"

#include <charconv>
#include <utility>

namespace kavrino::script_text {

std::string Decimal(std::int64_t value) {
  // The longest 64-bit value takes 20 characters with its sign, so the conversion cannot run out
  // of room.
  char digits[24];
  return std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

std::string Join(const std::vector<std::int32_t>& values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ',';
    text += Decimal(values[i]);
  }
  return text;
}

// The tail goes inside each bracket: objects (5,1) and (7,2) with tail ",0" give
// "(5,1,0),(7,2,0)". No objects give an empty text.
std::string Tuples(const std::vector<TQueryObject>& objects, std::string_view tail) {
  std::string text;
  for (const TQueryObject& c : objects) {
    if (!text.empty()) text += ',';
    text += '(';
    text += Decimal(c.ComponentId);
    text += ',';
    text += Decimal(c.ComponentType);
    text += tail;
    text += ')';
  }
  return text;
}

void Append(TScriptLines& script, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines)
    script.emplace_back(line);
}

void Append(TScriptLines& script, const TScriptLines& lines) {
  script.insert(script.end(), lines.begin(), lines.end());
}

std::set<std::int32_t> QueryLevels(const TNetworkQuery& query) {
  std::set<std::int32_t> levels;
  for (const TQueryObject& c : query.Components)
    levels.insert(c.Level);
  for (const TQueryDatabaseId& d : query.ComponentsByDatabaseId)
    levels.insert(d.Level);
  return levels;
}

std::vector<TQueryObject> ComponentsOfLevel(const TNetworkQuery& query, std::int32_t level) {
  std::vector<TQueryObject> chosen;
  std::set<std::pair<std::int32_t, std::int32_t>> seen;
  for (const TQueryObject& c : query.Components) {
    // The level is tested first so that only objects of this level are marked as seen; otherwise
    // one listed earlier under another level would be dropped here.
    if (c.Level == level && seen.emplace(c.ComponentId, c.ComponentType).second)
      chosen.push_back(c);
  }
  return chosen;
}

}  // namespace kavrino::script_text
