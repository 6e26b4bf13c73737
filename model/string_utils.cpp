/*
 * Splits text at a delimiter through a one-based position that NextToken advances, and offers
 * white-space trimming and hex digit values, with -1 for other characters.
 */
#include "model/string_utils.h"

#include "model/string_list.h"

namespace kavrino {

std::string NextToken(std::string_view text, std::string_view delimiter, int& position) {
  if (position < 1 || std::size_t(position) > text.size()) return {};
  const std::string_view rest = text.substr(std::size_t(position) - 1);
  const std::size_t found = delimiter.empty() ? std::string_view::npos : rest.find(delimiter);
  const std::size_t length = found == std::string_view::npos ? rest.size() : found;
  // The delimiter's length is added even when none was found: "a,b" moves position from 1 to 3,
  // then to 5, past the end.
  position += int(length + delimiter.size());
  return std::string(rest.substr(0, length));
}

void SplitToStrings(std::string_view text, std::string_view delimiter, TStringList& list) {
  list.Clear();
  int position = 1;
  while (std::size_t(position) <= text.size())
    list.Add(NextToken(text, delimiter, position));
  // The loop stops after a final delimiter, so "a," needs this empty second item; empty text
  // leaves the list empty.
  if (!delimiter.empty() && text.ends_with(delimiter)) list.Add("");
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace kavrino
