/*
 * Builds and cuts SQL text, each job in one forward pass over the bytes. BindParams and
 * SplitSqlScript step over quoted text with SkipQuoted, so a colon or semicolon inside a literal
 * stays plain text. BindParams writes its values through AppendValue, which quotes texts with
 * SqlLiteral.
 */
#include "kb/sql_text.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace kavrino {

namespace {

bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The position just past the quoted text that starts at `open` (or the end of sql when it is
// not closed). A backslash escapes the next byte except inside back-quotes.
std::size_t SkipQuoted(std::string_view sql, std::size_t open) {
  const char quote = sql[open];
  for (std::size_t i = open + 1; i < sql.size(); ++i) {
    if (sql[i] == '\\' && quote != '`') {
      // Steps over the escaped byte too, so in 'a\'b' the middle quote does not close the literal.
      ++i;
    } else if (sql[i] == quote) {
      // A doubled quote, as in 'a''b', ends the text here; the caller's next step starts at the
      // second quote and skips the rest as another literal.
      return i + 1;
    }
  }
  // A backslash as the last byte moves i past the end, so the size is returned rather than i.
  return sql.size();
}

void AppendValue(std::string& out, const TSqlValue& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) {
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars has room for any
    // number.
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, *number).ptr);
  } else {
    out += SqlLiteral(std::get<std::string_view>(value));
  }
}

}  // namespace

std::string SqlLiteral(std::string_view text) {
  std::string literal;
  literal.reserve(text.size() + 2);
  literal += '\'';
  for (char c : text) {
    if (c == '\'' || c == '\\') {
      literal += '\\';
      literal += c;
    } else if (c == '\0') {
      literal += "\\0";
    } else {
      literal += c;
    }
  }
  literal += '\'';
  return literal;
}

std::string BindParams(std::string_view sql, std::initializer_list<TSqlParam> params) {
  std::string out;
  out.reserve(sql.size() + 32);
  std::size_t i = 0;
  while (i < sql.size()) {
    const char c = sql[i];
    if (c == '\'' || c == '"' || c == '`') {
      const std::size_t end = SkipQuoted(sql, i);
      out.append(sql.substr(i, end - i));
      i = end;
    } else if (c == ':' && i + 1 < sql.size() && IsNameChar(sql[i + 1])) {
      // A colon with no name character after it never gets here: ":=" is copied as it stands.
      std::size_t end = i + 1;
      while (end < sql.size() && IsNameChar(sql[end]))
        ++end;
      const std::string_view name = sql.substr(i + 1, end - i - 1);
      const auto param = std::find_if(params.begin(), params.end(),
                                      [name](const TSqlParam& p) { return p.Name == name; });
      if (param == params.end())
        throw std::logic_error("no value for the SQL parameter :" + std::string(name));
      // The value goes straight to out and is not scanned again, so a text holding ":x" is not
      // taken for a parameter.
      AppendValue(out, param->Value);
      i = end;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

std::vector<std::string> SplitSqlScript(std::string_view text) {
  std::vector<std::string> segments;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\'') {
      i = SkipQuoted(text, i);
    } else if (text[i] == ';') {
      segments.emplace_back(text.substr(start, i - start));
      // Moves past the ";" so that it belongs to neither segment.
      start = ++i;
    } else {
      ++i;
    }
  }
  if (!text.empty()) segments.emplace_back(text.substr(start));
  return segments;
}

}  // namespace kavrino
