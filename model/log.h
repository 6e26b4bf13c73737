#pragma once

#include <charconv>
#include <chrono>
#include <concepts>
#include <string>
#include <string_view>

namespace kavrino {

/// Binds the program log to a file, appended to or created; when neither works, or when
/// useStandardOutput is set, to standard error or standard output. Never fails. While the log
/// is a file, std::cerr writes into it line by line too (an unfinished last line when the log
/// closes or the program ends); std::cerr gets its own buffer back by then. Before OpenLog,
/// lines go to standard error.
void OpenLog(bool useStandardOutput, const std::string& fileName);
/// Closes a log file that OpenLog opened; lines go to standard error afterwards.
void CloseLog();
/// True while the log is a file that CloseLog must close.
bool LogOpened();

/// Writes one whole line and flushes it; safe from any thread.
void LogLine(std::string_view line);

namespace log_detail {
template <class T>
void Append(std::string& line, const T& piece) {
  if constexpr (std::same_as<T, bool>) {
    line += piece ? "TRUE" : "FALSE";
  } else if constexpr (std::same_as<T, char>) {
    line += piece;
  } else if constexpr (std::integral<T> || std::floating_point<T>) {
    char digits[32];
    line.append(digits, std::to_chars(digits, digits + sizeof digits, piece).ptr);
  } else {
    line += std::string_view(piece);
  }
}
}  // namespace log_detail

/// Writes the pieces as one line; numbers in decimal, C locale.
template <class... Pieces>
void Log(const Pieces&... pieces) {
  std::string line;
  (log_detail::Append(line, pieces), ...);
  LogLine(line);
}

/// Writes "Time = <h>hour <m>min <s>sec <ms>msec" for the span's time of day (whole days are
/// dropped), the form in which layouts and loaders report how long a step took.
void LogElapsedTime(std::chrono::nanoseconds span);

}  // namespace kavrino
