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

/// Text that an XML 1.0 document in UTF-8 can hold as it stands, for a writer that escapes it
/// (pugixml passes bytes through and writes control characters as references XML 1.0
/// forbids): invalid UTF-8 is repaired as ValidUtf8 does, and control characters other than
/// TAB, LF and CR become blanks.
std::string XmlText(std::string_view text);

}  // namespace kavrino
