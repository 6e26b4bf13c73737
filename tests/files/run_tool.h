#pragma once

#include <string>
#include <vector>

namespace kavrino {

struct ToolResult {
  int ExitCode = -1;   ///< -1 when the program could not run or was killed
  std::string Output;  ///< standard output and standard error together
};

/// Runs a program with the given argument vector (no shell) and waits for it.
ToolResult RunTool(const std::vector<std::string>& arguments);

}  // namespace kavrino
