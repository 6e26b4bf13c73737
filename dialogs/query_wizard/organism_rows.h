#pragma once

#include <string_view>
#include <vector>

#include "dialogs/query_wizard/query_choices.h"

namespace kavrino {

/// Adds the organism to rows, which stay sorted by "name=id" in ASCII case-insensitive byte
/// order and hold each such text once. An empty id or "-1" (an object without species) adds
/// nothing.
void AddOrganismRow(std::vector<TOrganismRow>& rows, std::string_view name, std::string_view id);

}  // namespace kavrino
