#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace kavrino {

// Numbers in files, whatever the user's locale: a point as decimal separator, no grouping.

/// Appends the value by the "%g" rule of the text formats: at most 17 significant digits
/// (enough for every double to read back exactly), no trailing zeros; plain notation when the
/// decimal exponent lies between -5 and 16, otherwise d.dddE<exponent> with a minus sign only
/// for negative exponents and no leading zeros (1E20, 2.5E-7); zero is "0". Non-finite values
/// give "NAN", "INF" or "-INF".
void AppendG(std::string& out, double value);
std::string FormatG(double value);

/// Appends the value in plain notation with a point and exactly `decimals` digits after it,
/// correctly rounded (the "%.2f" of the picture exports).
void AppendFixed(std::string& out, double value, int decimals);

template <std::integral T>
void AppendInteger(std::string& out, T value) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

/// Reads the whole text as a decimal integer of type T; false, with value untouched, when it
/// is not one or does not fit.
template <std::integral T>
bool ParseInteger(std::string_view text, T& value) {
  T parsed{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return false;
  value = parsed;
  return true;
}

/// Reads the whole text as a finite double with a point; false, value untouched, otherwise.
bool ParseDouble(std::string_view text, double& value);

/// "True" and "False" in any letter case, or an integer (not 0 is true); anything else is
/// false.
bool ParseBoolean(std::string_view text);

}  // namespace kavrino
