/*
 * Converts byte strings between UTF-8 and ISO-8859-1 on top of one decoder, NextCodePoint, which
 * both directions call in a loop with a running index. BytesFromLatin1Parse narrows what it
 * decodes to single bytes, while ValidUtf8 encodes it again through AppendUtf8. Pure ASCII is the
 * same in both encodings, so such text is copied without decoding.
 */
#include "files/text_encoding.h"

#include <algorithm>

namespace kavrino {

namespace {
bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}
}  // namespace

std::string BytesFromLatin1Parse(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  std::string bytes;
  bytes.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t start = i;
    const char32_t c = NextCodePoint(utf8, i);
    if (c <= 0xFF) {
      bytes += char(c);
    } else {
      // No single byte can hold this code point, so its original sequence is copied: C3 A9
      // (U+00E9) becomes E9, but E2 82 AC (U+20AC) stays as it is.
      bytes.append(utf8.substr(start, i - start));
    }
  }
  return bytes;
}

char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned lead = byte(i);
  std::size_t length = 0;
  char32_t c = 0;
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07, least = 0x10000;
  }
  // Stepping a single byte here, and on the failures below, keeps the callers' loops advancing and
  // lets the following bytes be decoded afresh.
  if (length == 0 || i + length > text.size()) return char32_t(byte(i++));
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned next = byte(i + k);
    if ((next & 0xC0) != 0x80) return char32_t(byte(i++));
    c = (c << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF show only after decoding: E0 80 80 gives c
  // = 0, below least = 0x800, so E0 alone is consumed and read as U+00E0.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return char32_t(byte(i++));
  i += length;
  return c;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

std::string ValidUtf8(std::string_view text) {
  if (IsAscii(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (std::size_t i = 0; i < text.size();)
    AppendUtf8(out, NextCodePoint(text, i));
  return out;
}

}  // namespace kavrino
