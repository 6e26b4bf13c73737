#pragma once

#include <string_view>
#include <vector>

#include "dialogs/query_wizard/query_choices.h"

namespace kavrino {

/// Adds the organism to rows, which stay sorted by "name=id" in ASCII case-insensitive byte
/// order and hold each such text once. An empty id or "-1" (an object without species) adds
/// nothing.
void AddOrganismRow(std::vector<TOrganismRow>& rows, std::string_view name, std::string_view id);
/// Adds every row of more, in its order, as AddOrganismRow would, sorting once: the cost
/// grows with n log n, not with the square of the rows.
void AddOrganismRows(std::vector<TOrganismRow>& rows, const std::vector<TOrganismRow>& more);

}  // namespace kavrino
