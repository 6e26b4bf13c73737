#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kavrino {

/// One translation of a .po file.
struct TPoEntry {
  std::string Context;  ///< msgctxt; empty when the entry has none
  std::string Id;       ///< msgid, the original text
  std::string Text;     ///< msgstr (of a plural entry: msgstr[0])
  /// The words of the "#:" comments, in order.
  std::vector<std::string> References;
  bool operator==(const TPoEntry&) const = default;
};

/// A .po text that does not follow the format; Line counts from 1.
class EPoFormat : public std::runtime_error {
 public:
  EPoFormat(int line, const std::string& reason);
  int Line;
};

/// The entries of a .po text in file order: strings joined across lines, C escapes decoded,
/// comments other than "#:" and "#," dropped. Entries flagged fuzzy, the header (empty
/// msgid) and obsolete entries ("#~") are left out. Throws EPoFormat at the first line that
/// breaks the format.
std::vector<TPoEntry> ParsePo(std::string_view text);

/// The largest .po file read: several times the program's own translations.
inline constexpr std::size_t kMaxPoFileSize = 1 << 20;

/// ParsePo of a whole file; throws std::runtime_error when it cannot be read, is not a
/// regular file or holds more than kMaxPoFileSize bytes.
std::vector<TPoEntry> ReadPoFile(const std::string& path);

}  // namespace kavrino
