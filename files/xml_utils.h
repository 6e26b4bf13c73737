#pragma once

#include <string>
#include <string_view>

namespace kavrino {

/// The text for an XML attribute value or element content: "&", "<", ">" and the double quote
/// become their entities (in that order), TAB, LF and CR become "&#9;", "&#10;" and "&#13;" so
/// that a parser keeps them, and the other control characters below 0x20, which XML forbids,
/// become blanks. Apostrophes and bytes from 0x80 up pass unchanged. One pass, one new text.
std::string EscapeXML(std::string_view text);

/// The inverse of EscapeXML for the entities it writes: "&lt;", "&gt;", "&quot;", the three
/// character references, then "&amp;" last, so that an escaped "&lt;" comes back as "&lt;".
/// Entity names are matched without regard to letter case.
std::string UnescapeXML(std::string_view text);

}  // namespace kavrino
