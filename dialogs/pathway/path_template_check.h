#pragma once

#include <vector>

#include "dialogs/pathway/path_template.h"

namespace kavrino {

/// The outcome of checking a pathway template: the Valid flag of every slot, in chain order
/// within each list, and whether all slots are valid.
struct TTemplateCheck {
  std::vector<bool> Objects;
  std::vector<bool> Interactions;
  bool Valid = false;
};

/// The first and the last object slot must name an object or a database identifier; every
/// other object slot may instead have a checked object type. Every interaction slot needs a
/// checked interaction type and a checked database.
TTemplateCheck CheckTemplate(const TPathTemplate& path);

}  // namespace kavrino
