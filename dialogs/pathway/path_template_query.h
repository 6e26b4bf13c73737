#pragma once

#include "dialogs/pathway/path_template.h"
#include "kb/path_query.h"

namespace kavrino {

/// The pathway query a template asks for: per object slot the checked type ids, the species
/// ids, the objects (id and type) and the database identifiers (database 0 for any); per
/// interaction slot the checked database and interaction type ids and the direction (0 any,
/// 1 left to right, -1 right to left). Throws EPathTemplateError when a row holds an id that
/// is not a decimal integer.
TPathQuery PathQueryFromTemplate(const TPathTemplate& path);

}  // namespace kavrino
