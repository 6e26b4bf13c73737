/*
 * Parses INI text into sections_, answers lookups from there and turns it back into text. Reads
 * and writes of keys work in memory, so a changed value outlives the object only after SaveToFile.
 * Comments and ignored lines are not stored, so loading and then saving a file drops them.
 */
#include "session/ini_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "files/file_stream.h"
#include "files/replacing_file.h"
#include "model/string_list.h"
#include "model/string_utils.h"

namespace kavrino {

namespace {

// Each break character becomes one blank, so a CR LF pair gives two. Left in, a break would make
// the rest of the value parse as a line of its own, even as a section header.
std::string OneLine(std::string_view value) {
  std::string line(value);
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return line;
}

}  // namespace

TIniFile::TIniFile(std::string_view text) {
  Section* current = nullptr;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    // Beginning with '[' and ending with ']' takes at least two characters, so size() - 2 cannot
    // wrap.
    if (line.front() == '[' && line.back() == ']') {
      const std::string_view name = Trim(line.substr(1, line.size() - 2));
      auto found = std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) {
        return SameTextIgnoringCase(s.Name, name);
      });
      // A repeated header continues the earlier section. emplace_back may reallocate sections_,
      // but current is reassigned in the same step and so does not dangle.
      current = found != sections_.end() ? &*found
                                         : &sections_.emplace_back(Section{std::string(name), {}});
      continue;
    }
    // Splits at the first '=', so a value may contain more of them: a=b=c gives key a and value
    // b=c.
    const std::size_t equals = line.find('=');
    if (!current || equals == std::string_view::npos) continue;
    current->Keys.emplace_back(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
  }
}

TIniFile TIniFile::Load(const std::string& fileName) {
  // Only ENOENT counts as missing; other errors go on to ReadWholeFile, so an unreachable file is
  // not taken for empty settings.
  if (::access(fileName.c_str(), F_OK) != 0 && errno == ENOENT) return TIniFile();
  return TIniFile(ReadWholeFile(fileName, kMaxIniFileSize));
}

const std::string* TIniFile::Find(std::string_view section, std::string_view key) const {
  for (const Section& s : sections_) {
    if (!SameTextIgnoringCase(s.Name, section)) continue;
    // The last of repeated keys wins, as when the file is edited by hand.
    for (auto k = s.Keys.rbegin(); k != s.Keys.rend(); ++k)
      if (SameTextIgnoringCase(k->first, key)) return &k->second;
  }
  return nullptr;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view fallback) const {
  const std::string* value = Find(section, key);
  return std::string(value ? std::string_view(*value) : fallback);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
  const std::string* value = Find(section, key);
  if (!value || value->empty()) return fallback;
  // Only the first character counts: "1" and "10" are true, "true" is false.
  return value->front() == '1';
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  auto s = std::find_if(sections_.begin(), sections_.end(),
                        [&](const Section& x) { return SameTextIgnoringCase(x.Name, section); });
  // insert may reallocate the vector, so s is taken from its result.
  if (s == sections_.end()) s = sections_.insert(s, Section{OneLine(section), {}});
  for (auto& [name, text] : s->Keys) {
    if (!SameTextIgnoringCase(name, key)) continue;
    text = OneLine(value);
    return;
  }
  s->Keys.emplace_back(OneLine(key), OneLine(value));
}

void TIniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

std::string TIniFile::Text() const {
  std::string text;
  for (const Section& s : sections_) {
    text += '[' + s.Name + "]\n";
    for (const auto& [name, value] : s.Keys)
      text += name + '=' + value + '\n';
    text += '\n';
  }
  return text;
}

void TIniFile::SaveToFile(const std::string& fileName) const {
  // The file holds passwords: owner only from its creation; the replaced file, which holds
  // them too until the rename, is tightened as well.
  TReplacingFile file(fileName, TFileAccess::OwnerOnly);
  ::chmod(fileName.c_str(), S_IRUSR | S_IWUSR);
  TFileStream stream(file.Descriptor(), fileName);
  const std::string text = Text();
  stream.WriteBuffer(text.data(), text.size());
  // Closed before Commit, so that the rename comes after the writing has ended.
  stream.Close();
  file.Commit();
}

}  // namespace kavrino
