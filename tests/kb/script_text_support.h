#pragma once

#include <string>

#include "kb/network_query_script.h"

namespace kavrino {

/// The script as the runner sends it: each line ended by a line feed.
inline std::string Joined(const TScriptLines& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\n";
  return text;
}

}  // namespace kavrino
