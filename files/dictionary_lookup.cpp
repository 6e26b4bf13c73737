/*
 * Looks up a text by numeric id in two parallel string lists, either returning null or throwing
 * when it is absent.
 */
#include "files/dictionary_lookup.h"

#include <stdexcept>

#include "model/string_list.h"

namespace kavrino {

const std::string* FindDictionaryEntry(const TStringList& ids, const TStringList& values,
                                       std::int32_t id) {
  const int i = ids.IndexOf(std::to_string(id));
  // values may be shorter than ids; the result points into values, so it lasts no longer than that
  // list's entry.
  return i < 0 || i >= values.Count() ? nullptr : &values.Strings(i);
}

const std::string& DictionaryEntry(const TStringList& ids, const TStringList& values,
                                   std::int32_t id, const char* what) {
  if (const std::string* entry = FindDictionaryEntry(ids, values, id)) return *entry;
  throw std::runtime_error(std::string(what) + " " + std::to_string(id) +
                           " is not in the dictionary");
}

}  // namespace kavrino
