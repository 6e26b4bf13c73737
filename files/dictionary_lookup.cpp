#include "files/dictionary_lookup.h"

#include <stdexcept>

#include "model/string_list.h"

namespace kavrino {

const std::string& DictionaryEntry(const TStringList& ids, const TStringList& values,
                                   std::int32_t id, const char* what) {
  const int i = ids.IndexOf(std::to_string(id));
  if (i < 0 || i >= values.Count())
    throw std::runtime_error(std::string(what) + " " + std::to_string(id) +
                             " is not in the dictionary");
  return values.Strings(i);
}

}  // namespace kavrino
