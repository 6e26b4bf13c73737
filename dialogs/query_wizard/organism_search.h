#pragma once

#include <string_view>
#include <vector>

#include "kb/knowledge_source.h"
#include "session/session.h"

namespace kavrino {

/// The organism search of the query dialogs, on the user-interface thread: checks the
/// connection and the text ("Enter organism"), turns "*" into "%" and "?" into "_", asks the
/// active road (MySQL answers within TShortWait::WindowRead or fails), and lets the user choose
/// among several hits in the object picker ("Found nothing" when there is none). The chosen
/// organisms in order; empty otherwise (a failure is shown in an error box). The picker's node data
/// is the hit's index, from 0, on both roads.
std::vector<TOrganismMatch> SearchOrganisms(TSession& session, std::string_view text);

}  // namespace kavrino
