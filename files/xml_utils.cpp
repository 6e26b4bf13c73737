/*
 * Converts text to and from the escaped form used in XML, and cleans text for writers that do
 * their own escaping. EscapeXML and UnescapeXML are a pair: each entity the switch writes has its
 * entry in kEntities, and the two must change together. XmlText escapes nothing; it repairs the
 * encoding and blanks forbidden control characters.
 */
#include "files/xml_utils.h"

#include <array>

#include "files/text_encoding.h"
#include "model/string_list.h"

namespace kavrino {

std::string EscapeXML(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\t':
        out += "&#9;";
        break;
      case '\n':
        out += "&#10;";
        break;
      case '\r':
        out += "&#13;";
        break;
      default:
        // The cast matters where char is signed: bytes from 0x80 up would compare as negative and
        // turn into blanks. A blanked control character is lost, as UnescapeXML can not bring it
        // back.
        out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    }
  }
  return out;
}

namespace {

struct Entity {
  std::string_view Name;
  char Char;
};

// Applied one after the other over the whole text; "&amp;" last keeps the pair inverse.
constexpr std::array<Entity, 7> kEntities{{{"&lt;", '<'},
                                           {"&gt;", '>'},
                                           {"&quot;", '"'},
                                           {"&#9;", '\t'},
                                           {"&#10;", '\n'},
                                           {"&#13;", '\r'},
                                           {"&amp;", '&'}}};

std::string ReplaceAll(std::string_view text, const Entity& entity) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '&' && SameTextIgnoringCase(text.substr(i, entity.Name.size()), entity.Name)) {
      out += entity.Char;
      i += entity.Name.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

}  // namespace

std::string UnescapeXML(std::string_view text) {
  std::string out(text);
  if (out.find('&') == std::string::npos) return out;
  // For "&amp;lt;" the "&lt;" pass finds nothing and the last pass leaves "&lt;"; with "&amp;"
  // first, the text would end up as "<".
  for (const Entity& entity : kEntities)
    out = ReplaceAll(out, entity);
  return out;
}

std::string XmlText(std::string_view text) {
  // After the repair, bytes of multi-byte sequences are 0x80 or above, so the byte-wise loop can
  // not damage them.
  std::string out = ValidUtf8(text);
  for (char& c : out) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') c = ' ';
  }
  return out;
}

}  // namespace kavrino
