/*
 * Converts numbers to and from text with to_chars and from_chars, which ignore the locale. AppendG
 * takes the digits and exponent from a scientific rendering and lays them out itself, and FormatG
 * wraps it. The parsers accept a text only when it is used up to its last character.
 */
#include "files/number_text.h"

#include <cmath>

#include "model/string_list.h"

namespace kavrino {

void AppendG(std::string& out, double value) {
  // Also true for negative zero, which therefore loses its sign.
  if (value == 0) {
    out += '0';
    return;
  }
  if (!std::isfinite(value)) {
    out += std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF";
    return;
  }
  // d.dddddddddddddddde±x: the 17 significant digits, correctly rounded.
  char buffer[40];
  const char* end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 16).ptr;
  std::string_view text(buffer, std::size_t(end - buffer));
  if (text.front() == '-') {
    out += '-';
    text.remove_prefix(1);
  }
  const std::size_t e = text.find('e');
  std::string digits;
  digits += text[0];
  digits.append(text.substr(2, e - 2));
  while (digits.size() > 1 && digits.back() == '0')
    digits.pop_back();
  int exponent = 0;
  // from_chars takes a minus sign but refuses a plus, so the plus is skipped.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                  exponent);

  // With one digit, 4 and exponent 2 give 400; digits 125 and exponent 1 give 12.5; digit 1 and
  // exponent -5 gives 0.00001, while exponent -6 gives 1E-6.
  if (exponent < -5 || exponent > 16) {
    out += digits[0];
    if (digits.size() > 1) out.append(".").append(digits, 1);
    out += 'E';
    AppendInteger(out, exponent);
  } else if (exponent < 0) {
    out.append("0.").append(std::size_t(-exponent - 1), '0').append(digits);
  } else {
    const std::size_t whole = std::size_t(exponent) + 1;
    if (digits.size() <= whole) {
      out.append(digits).append(whole - digits.size(), '0');
    } else {
      out.append(digits, 0, whole).append(".").append(digits, whole);
    }
  }
}

std::string FormatG(double value) {
  std::string out;
  AppendG(out, value);
  return out;
}

void AppendFixed(std::string& out, double value, int decimals) {
  // The largest double takes 309 digits, a sign and a point, which leaves room for 89 decimals.
  char buffer[400];
  out.append(
      buffer,
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr);
}

bool ParseDouble(std::string_view text, double& value) {
  double parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // from_chars also reads "inf" and "nan", hence the finite check.
  if (error != std::errc() || end != text.data() + text.size() || text.empty() ||
      !std::isfinite(parsed))
    return false;
  value = parsed;
  return true;
}

bool ParseBoolean(std::string_view text) {
  if (SameTextIgnoringCase(text, "True")) return true;
  std::int64_t number = 0;
  return ParseInteger(text, number) && number != 0;
}

}  // namespace kavrino
