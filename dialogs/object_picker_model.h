#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kavrino {

/// One hit offered in the object picker: a top-level node with its text, the caller's data
/// (a hit index or row number), its icon (-1 for none) and its synonyms as child lines.
struct TPickerHit {
  std::string Text;
  std::int32_t Data = 0;
  std::int32_t ImageIndex = -1;
  std::vector<std::string> Children;
};

}  // namespace kavrino
