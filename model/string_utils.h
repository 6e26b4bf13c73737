#pragma once

#include <string>
#include <string_view>

namespace kavrino {

class TStringList;

/// The token of text that starts at the 1-based position, up to the next delimiter; position
/// moves past the token and its delimiter. Beyond the end: an empty token, position unchanged.
std::string NextToken(std::string_view text, std::string_view delimiter, int& position);

/// Clears list and fills it with the tokens of text: empty tokens between delimiters stay, an
/// empty text gives no item and a trailing delimiter a trailing empty item.
void SplitToStrings(std::string_view text, std::string_view delimiter, TStringList& list);

/// Text without the ASCII white space (blank, tab, line feed, vertical tab, form feed,
/// carriage return) at either end.
std::string_view Trim(std::string_view text);

/// The value of a hexadecimal digit (either case); -1 for any other character.
int HexDigit(char c);

}  // namespace kavrino
