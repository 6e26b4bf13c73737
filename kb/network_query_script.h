#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "kb/network_query.h"

namespace kavrino {

// The MySQL form of a network query: one script, run statement by statement on the
// connection that owns its temporary tables, that leaves the result in network_components
// (obj_id, type, step): start objects with step 0, objects found s steps away with step s,
// objects of the current network with step -1, interactions with step 10. Every value enters
// the text as a decimal integer, the one free text (a database identifier) as SqlLiteral.

/// Script lines, each one line of the text the runner joins with line feeds.
using TScriptLines = std::vector<std::string>;

/// Drops and creates the result table network_components, empty.
const TScriptLines& NetworkComponentsScript();
/// Drops and creates the work table network_components_1, empty.
const TScriptLines& NetworkComponents1Script();

/// Appends the objects part: per level (ascending; level -1 is left to the interactions part)
/// the start objects and the objects found step by step through the pairs index. Looks at
/// cancelled (the network-query flag) before each level and writes no further level once it
/// is set. A
/// start object given twice in one level is written once.
void WriteLevelSections(const TNetworkQuery& query, TScriptLines& script,
                        const std::atomic<bool>& cancelled);

/// Appends the first half of the interactions part: the table nc_tmp filled with the candidate
/// interactions among the found objects (only between start and found objects with
/// OnlyDirect).
void WriteCandidateSections(const TNetworkQuery& query, TScriptLines& script,
                            const std::atomic<bool>& cancelled);
/// Appends the second half: the level -1 objects of the current network and the interactions
/// that touch them, and the completion rule that admits, with step 10, only candidates all of
/// whose participants are in the result.
void WriteCompletionSections(const TNetworkQuery& query, TScriptLines& script,
                             const std::atomic<bool>& cancelled);
/// Appends the interactions part: both halves.
void WriteInteractionSections(const TNetworkQuery& query, TScriptLines& script,
                              const std::atomic<bool>& cancelled);

/// The whole script: both table scripts, then the two parts.
TScriptLines NetworkQueryScript(const TNetworkQuery& query, const std::atomic<bool>& cancelled);

}  // namespace kavrino
