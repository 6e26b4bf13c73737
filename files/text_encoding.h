#pragma once

#include <string>
#include <string_view>

namespace kavrino {

// Texts are byte strings; the user interface shows them as UTF-8, and files written by other
// programs or older versions may hold ISO-8859-1 bytes. These helpers cross between the two.

/// The bytes behind a text that an XML parser read as ISO-8859-1 and handed over as UTF-8:
/// code points up to U+00FF become their single byte again; higher ones (from character
/// references) stay UTF-8.
std::string BytesFromLatin1Parse(std::string_view utf8);

/// The code point starting at text[i], advancing i past it: a well-formed UTF-8 sequence gives
/// its code point, any other byte is read as an ISO-8859-1 character. i must be below size.
char32_t NextCodePoint(std::string_view text, std::size_t& i);

/// The text as well-formed UTF-8: valid sequences are kept, other bytes are taken as ISO-8859-1
/// characters.
std::string ValidUtf8(std::string_view text);

/// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace kavrino
