#pragma once

#include <string>
#include <vector>

namespace kavrino {

/// Starts program (looked up in PATH when it has no '/') with exactly these arguments, no
/// shell in between, and returns at once; the finished process is reaped in the background.
/// Answers an empty text when it started, else why not (the system's message).
std::string StartProgram(const std::string& program, const std::vector<std::string>& args);

}  // namespace kavrino
