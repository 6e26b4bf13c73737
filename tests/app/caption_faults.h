#pragma once

#include <string>
#include <vector>

#include "ui/win_control.h"

namespace kavrino {

/// What keeps a text of the window from being read whole, one line each: the caption of a
/// label, button or check box that needs more room than its control has (measured by the
/// widget set, so found only on a display), such a control reaching out of a parent's client
/// area, and one overlapping a sibling. Hidden controls do not count; those on pages that are
/// not selected do.
std::vector<std::string> CaptionFaults(const ui::TWinControl& window);

}  // namespace kavrino
