#include "model/wildcard.h"

#include "model/string_list.h"

namespace kavrino {

// Greedy matching that, on a mismatch, lets the latest '*' swallow one more character.
bool MatchesWildcard(std::string_view text, std::string_view mask) {
  constexpr auto none = std::string_view::npos;
  std::size_t t = 0, m = 0, star = none, starText = 0;
  while (t < text.size()) {
    if (m < mask.size() && mask[m] == '*') {
      star = m++;
      starText = t;
    } else if (m < mask.size() &&
               (mask[m] == '?' || SameTextIgnoringCase(mask.substr(m, 1), text.substr(t, 1)))) {
      ++t;
      ++m;
    } else if (star != none) {
      m = star + 1;
      t = ++starText;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*')
    ++m;
  return m == mask.size();
}

}  // namespace kavrino
