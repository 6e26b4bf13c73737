#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kavrino {

/// The largest settings file read: far above what the program writes.
inline constexpr std::size_t kMaxIniFileSize = 1 << 20;

/// An INI file kept in memory: sections in square brackets holding key=value lines, in the
/// order they were read or written. Section and key names compare without regard to ASCII
/// case; blanks around names and values are dropped; lines starting with ';' or '#' are
/// comments. Values are byte texts, never converted.
class TIniFile {
 public:
  TIniFile() = default;
  /// Parses INI text; lines before the first section and lines without '=' are ignored.
  explicit TIniFile(std::string_view text);
  /// Reads the file; a missing file gives an empty one. Throws EStreamError with the reason
  /// when the file exists but cannot be read, is not a regular file or holds more than
  /// kMaxIniFileSize bytes.
  static TIniFile Load(const std::string& fileName);

  /// The value of the key, or fallback when the key is missing.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  /// True when the value begins with "1"; fallback when the key is missing or the value empty.
  bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;
  /// Replaces the key's value or appends the key (and its section) at the end. A line break
  /// in the value would start a new line of the file, so line breaks become blanks.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  /// "1" or "0".
  void WriteBool(std::string_view section, std::string_view key, bool value);
  /// Drops every section.
  void Clear() { sections_.clear(); }

  /// The file's text: each section as "[name]", its lines, and an empty line.
  std::string Text() const;
  /// Writes Text() to a temporary file in the target's folder, readable and writable by the
  /// owner only, and renames it over the target once it is complete; a failure leaves the old
  /// file as it was and throws (EStreamError). The replaced file's mode becomes 0600 first.
  void SaveToFile(const std::string& fileName) const;

 private:
  struct Section {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Keys;
  };
  const std::string* Find(std::string_view section, std::string_view key) const;

  std::vector<Section> sections_;
};

}  // namespace kavrino
