#pragma once

#include <string_view>
#include <vector>

#include "kb/knowledge_source.h"

namespace kavrino {

/// The organism search of the query dialogs, on the user-interface thread: checks the
/// connection and the text ("Enter organism"), turns "*" into "%" and "?" into "_", asks the
/// active road, and lets the user choose among several hits in the object picker ("Found
/// nothing" when there is none). The chosen organisms in order; empty otherwise.
std::vector<TOrganismMatch> SearchOrganisms(std::string_view text);

}  // namespace kavrino
