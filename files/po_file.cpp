/*
 * Parses .po text line by line into a list of entries. ParsePo cuts the text at newlines and feeds
 * TParser, which gathers one entry in entry_ while its flags record which keywords have been seen.
 * Finish closes that entry when a blank line, a comment or the next entry's first keyword follows,
 * and End does so after the last line. Continuation lines are added to the string that field_
 * points at.
 */
#include "files/po_file.h"

#include <cctype>

#include "files/file_stream.h"
#include "model/string_utils.h"

namespace kavrino {

namespace {

bool IsOctal(char c) {
  return c >= '0' && c <= '7';
}

// Decodes one escape after the backslash at s[i]; i ends on its last character.
char Unescape(std::string_view s, std::size_t& i, int line) {
  // The two strings pair up by position: 'n' at index 0 gives a newline, 't' at index 1 a tab.
  static constexpr std::string_view kFrom = "ntrabfv\\\"'?", kTo = "\n\t\r\a\b\f\v\\\"'?";
  // A backslash at the very end reads as '\0', matches no case below and ends in the error.
  const char c = i + 1 < s.size() ? s[i + 1] : '\0';
  if (const std::size_t k = kFrom.find(c); c != '\0' && k != std::string_view::npos) {
    i += 1;
    return kTo[k];
  }
  int value = 0;
  if (IsOctal(c)) {
    // Takes at most three digits: \101 gives 1 * 64 + 0 * 8 + 1 = 65, an 'A', and a fourth digit
    // would be plain text.
    for (int n = 0; n < 3 && i + 1 < s.size() && IsOctal(s[i + 1]); ++n)
      value = value * 8 + (s[++i] - '0');
    return char(value);
  }
  if (c == 'x' && i + 2 < s.size() && HexDigit(s[i + 2]) >= 0) {
    ++i;
    // Takes as many hex digits as follow and keeps the low 8 bits: \x141 goes through 0x01 and
    // 0x14 to 0x41, an 'A'.
    while (i + 1 < s.size() && HexDigit(s[i + 1]) >= 0)
      value = (value * 16 + HexDigit(s[++i])) & 0xFF;
    return char(value);
  }
  throw EPoFormat(line, "unknown escape sequence");
}

// A quoted string, alone on the rest of its line.
std::string QuotedString(std::string_view rest, int line) {
  rest = Trim(rest);
  if (rest.empty() || rest.front() != '"') throw EPoFormat(line, "a quoted string expected");
  std::string text;
  for (std::size_t i = 1; i < rest.size(); ++i) {
    if (rest[i] == '"') {
      if (!Trim(rest.substr(i + 1)).empty()) throw EPoFormat(line, "text after the closing quote");
      return text;
    }
    // Unescape leaves i on the last character of the escape, so an escaped quote is not taken for
    // the closing one.
    text += rest[i] == '\\' ? Unescape(rest, i, line) : rest[i];
  }
  throw EPoFormat(line, "the string is not closed");
}

std::vector<std::string> Words(std::string_view s) {
  std::vector<std::string> words;
  std::string word;
  for (char c : s) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!word.empty()) words.push_back(std::move(word));
      // A moved-from string has no specified content, so it is cleared before the next word.
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

class TParser {
 public:
  std::vector<TPoEntry> Entries;

  void Line(std::string_view line, int number) {
    line_ = number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = Trim(line);
    if (line.empty()) {
      // Without a msgid there is nothing to close: a fuzzy flag or a msgctxt read so far stays and
      // applies to the entry that follows.
      if (hasId_) Finish();
    } else if (line.starts_with("#~")) {
      // Obsolete entries are history, not translations.
    } else if (line.front() == '#') {
      Comment(line);
    } else if (line.front() == '"') {
      // field_ is null at the start, after Comment and after Finish, so a string there has nothing
      // to extend.
      if (!field_) throw EPoFormat(line_, "a string continues no keyword");
      *field_ += QuotedString(line, line_);
    } else {
      Keyword(line);
    }
  }

  void End() {
    if (hasId_) Finish();
  }

 private:
  void Comment(std::string_view line) {
    // A comment belongs to the entry after it. Finish also clears hasId_, so the next check fails
    // only for a comment between msgid and msgstr.
    if (hasText_) Finish();
    if (hasId_) throw EPoFormat(line_, "msgstr expected");
    field_ = nullptr;
    if (line.starts_with("#,")) {
      for (std::string_view flags = line.substr(2); !flags.empty();) {
        const std::size_t comma = flags.find(',');
        if (Trim(flags.substr(0, comma)) == "fuzzy") fuzzy_ = true;
        flags.remove_prefix(comma == std::string_view::npos ? flags.size() : comma + 1);
      }
    } else if (line.starts_with("#:")) {
      for (std::string& word : Words(line.substr(2)))
        entry_.References.push_back(std::move(word));
    }
  }

  void Keyword(std::string_view line) {
    // A quote ends the keyword too, so no space is needed before the string.
    const std::size_t end = line.find_first_of(" \t\"");
    const std::string_view keyword = line.substr(0, end);
    const std::string value =
        QuotedString(end == std::string_view::npos ? "" : line.substr(end), line_);
    // Lets entries follow each other without a blank line between them.
    if ((keyword == "msgctxt" || keyword == "msgid") && hasText_) Finish();
    if (keyword == "msgctxt") {
      if (hasContext_ || hasId_) throw EPoFormat(line_, "msgctxt out of place");
      hasContext_ = true;
      Set(entry_.Context, value);
    } else if (keyword == "msgid") {
      if (hasId_) throw EPoFormat(line_, "msgstr expected");
      hasId_ = true;
      Set(entry_.Id, value);
    } else if (keyword == "msgid_plural") {
      Expect(hasId_ && !hasText_, "msgid_plural out of place");
      Set(spare_, value);
    } else if (keyword == "msgstr" || keyword == "msgstr[0]") {
      Expect(hasId_ && !hasText_, "msgstr out of place");
      hasText_ = true;
      Set(entry_.Text, value);
    } else if (keyword.starts_with("msgstr[") && keyword.ends_with("]")) {
      Expect(hasText_, "msgstr[0] expected");
      Set(spare_, value);
    } else {
      throw EPoFormat(line_, "unknown keyword");
    }
  }

  void Expect(bool holds, const char* reason) const {
    if (!holds) throw EPoFormat(line_, reason);
  }

  void Set(std::string& field, const std::string& value) {
    field = value;
    field_ = &field;
  }

  // Fuzzy entries and the header pass the same checks as others and are dropped here. The reset
  // clears what a dropped entry leaves behind, its references included.
  void Finish() {
    if (!hasText_) throw EPoFormat(line_, "msgstr expected");
    if (!fuzzy_ && !entry_.Id.empty()) Entries.push_back(std::move(entry_));
    entry_ = {};
    fuzzy_ = hasContext_ = hasId_ = hasText_ = false;
    field_ = nullptr;
  }

  TPoEntry entry_;
  // Takes msgid_plural and msgstr[1] upward, which are checked but not kept, so that their
  // continuation lines have a place to go.
  std::string spare_;
  // Null, or points into this same object, at a string of entry_ or at spare_.
  std::string* field_ = nullptr;
  bool fuzzy_ = false, hasContext_ = false, hasId_ = false, hasText_ = false;
  int line_ = 0;
};

}  // namespace

EPoFormat::EPoFormat(int line, const std::string& reason)
    : std::runtime_error("line " + std::to_string(line) + ": " + reason), Line(line) {}

std::vector<TPoEntry> ParsePo(std::string_view text) {
  TParser parser;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    parser.Line(text.substr(0, end), ++number);
    // The last line may lack its newline; the whole rest is then removed, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  parser.End();
  // A member is not moved implicitly on return; without std::move the list would be copied.
  return std::move(parser.Entries);
}

std::vector<TPoEntry> ReadPoFile(const std::string& path) {
  return ParsePo(ReadWholeFile(path, kMaxPoFileSize));
}

}  // namespace kavrino
