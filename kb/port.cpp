/*
 * Relies on std::from_chars, which accepts no sign or leading blank here and reports overflow in
 * ec; "80x" fails because ptr stops before the end.
 */
#include "kb/port.h"

#include <charconv>

namespace kavrino {

std::optional<unsigned> ParsePort(std::string_view text) {
  unsigned port = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, port);
  if (ec != std::errc() || ptr != end || port > 65535) return std::nullopt;
  return port;
}

}  // namespace kavrino
