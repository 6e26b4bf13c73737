#pragma once

#include <cstdint>
#include <string>

namespace kavrino {

class TStringList;

/// The entry beside id in a dictionary group (ids as decimal texts in `ids`, the wanted texts
/// at the same positions in `values`), or null when the group lacks it. One hashed look-up.
const std::string* FindDictionaryEntry(const TStringList& ids, const TStringList& values,
                                       std::int32_t id);

/// As FindDictionaryEntry, but throws std::runtime_error "<what> <id> is not in the
/// dictionary" when the group lacks the entry.
const std::string& DictionaryEntry(const TStringList& ids, const TStringList& values,
                                   std::int32_t id, const char* what);

}  // namespace kavrino
