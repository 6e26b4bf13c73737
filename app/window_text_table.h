#pragma once

#include <vector>

#include "session/window_texts.h"

namespace kavrino {

/// Every window whose texts follow the language; windows that set their own texts are not
/// listed.
const std::vector<TWindowTexts>& WindowTextTable();

}  // namespace kavrino
