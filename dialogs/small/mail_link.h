#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kavrino {

/// The makers' contact address that the about box's mail link opens.
inline constexpr const char* kContactAddress =
    "mailto:kavrino-developers@example.org?subject=Kavrino";

/// A program to start and its arguments, never through a shell.
struct TProgramCall {
  std::string Program;
  std::vector<std::string> Args;
  /// The program and its arguments joined by blanks, as the log shows it.
  std::string CommandLine() const;
};

/// The mail program of the settings with the contact address as its one argument; nothing
/// when the mail command is empty or blank. The whole command is the program's name.
std::optional<TProgramCall> MailCall(const std::string& mailCommand);

}  // namespace kavrino
