#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kavrino {

// The texts the program sends to the server. Sessions run with backslash escapes on (the
// connection sets its sql_mode) and a fixed multi-byte-safe character set, so a literal made
// here stays one literal whatever bytes it holds.

/// A single-quoted SQL string literal of text: a single quote, a backslash and a zero byte
/// are escaped with a backslash; every other byte passes unchanged.
std::string SqlLiteral(std::string_view text);

/// A value for a named parameter: an integer is written in decimal, a text as SqlLiteral.
using TSqlValue = std::variant<std::int64_t, std::string_view>;

struct TSqlParam {
  std::string_view Name;  ///< without the colon
  TSqlValue Value;
};

/// sql with every ":Name" outside quotes and back-quotes replaced by its parameter's value.
/// Throws std::logic_error for a name without a parameter. Linear in the text's length.
std::string BindParams(std::string_view sql, std::initializer_list<TSqlParam> params);

/// Cuts a script into the segments between the ";" that stand outside single-quoted literals
/// (inside one, a backslash escapes the next byte). The ";" belongs to no segment and nothing
/// is trimmed; the text after the last ";" is the last segment, so "a;b;\n" gives "a", "b"
/// and "\n", and an empty text gives no segment.
std::vector<std::string> SplitSqlScript(std::string_view text);

}  // namespace kavrino
