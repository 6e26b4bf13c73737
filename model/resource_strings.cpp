/*
 * Builds a constant table of group, name and English text, and an array of current texts beside
 * it, both indexed by the identifier's value. The enum, the count and the table all expand the
 * same list, which keeps their order in step. Setting and resetting write only to the array, so
 * names, keys and English texts stay fixed. FindResourceString turns a translation key into the
 * identifier that selects a text.
 */
#include "model/resource_strings.h"

#include <array>
#include <unordered_map>

#include "model/string_list.h"

namespace kavrino {

namespace {

struct TEntry {
  TResourceGroup Group;
  std::string_view Name;
  std::string_view English;
};

constexpr TEntry kEntries[] = {
#define KAVRINO_RESOURCE_STRING(group, name, english) {TResourceGroup::group, #name, english},
#include "model/resource_strings.inc"
#undef KAVRINO_RESOURCE_STRING
};
static_assert(std::size(kEntries) == kResourceStringCount);

constexpr std::string_view GroupName(TResourceGroup group) {
  switch (group) {
    case TResourceGroup::ULocale:
      return "ulocale";
    case TResourceGroup::UTexts:
      return "utexts";
    default:
      return "lclstrconsts";
  }
}

using TTexts = std::array<std::string, kResourceStringCount>;

TTexts English() {
  TTexts texts;
  for (std::size_t i = 0; i < kResourceStringCount; ++i)
    texts[i] = kEntries[i].English;
  return texts;
}

// Built on the first call, so static initialisers elsewhere can already read texts; the reference
// lets setters change the one shared array.
TTexts& Texts() {
  static TTexts texts = English();
  return texts;
}

}  // namespace

std::string ResourceText(TResourceString id) {
  return Texts().at(id);
}

std::string FormatResource(TResourceString id, std::initializer_list<std::string_view> args) {
  const std::string& format = Texts().at(id);
  std::string text;
  const std::string_view* arg = args.begin();
  // Arguments are appended without being scanned again, so a "%s" inside one stays. "%s of 100%%"
  // with "5" gives "5 of 100%"; a lone "%" at the end is copied.
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char next = i + 1 < format.size() ? format[i + 1] : '\0';
    if (format[i] == '%' && next == '%') {
      text += '%';
      ++i;
    } else if (format[i] == '%' && next == 's' && arg != args.end()) {
      text += *arg++;
      ++i;
    } else {
      text += format[i];
    }
  }
  return text;
}

void SetResourceText(TResourceString id, std::string_view text) {
  Texts().at(id) = text;
}

void ResetResourceTexts() {
  Texts() = English();
}

// Unlike the at() calls on the texts, this index is not range-checked, so id must be below
// kResourceStringCount.
std::string_view ResourceName(TResourceString id) {
  return kEntries[id].Name;
}

TResourceGroup ResourceGroupOf(TResourceString id) {
  return kEntries[id].Group;
}

std::string_view EnglishText(TResourceString id) {
  return kEntries[id].English;
}

std::string ResourceKey(TResourceString id) {
  return std::string(GroupName(kEntries[id].Group)) + '.' + std::string(kEntries[id].Name);
}

// Keys are upper-cased both in the map, built once on first use, and in the query, so their case
// cannot matter.
std::optional<TResourceString> FindResourceString(std::string_view key) {
  // Every entry of every translation file is looked up here.
  static const std::unordered_map<std::string, TResourceString> ids = [] {
    std::unordered_map<std::string, TResourceString> keys;
    for (std::size_t i = 0; i < kResourceStringCount; ++i)
      keys.emplace(UpperCase(ResourceKey(TResourceString(i))), TResourceString(i));
    return keys;
  }();
  const auto found = ids.find(UpperCase(key));
  if (found == ids.end()) return std::nullopt;
  return found->second;
}

}  // namespace kavrino
