#pragma once

#include <cstdint>

#include "kb/network_query_script.h"
#include "kb/path_query.h"

namespace kavrino {

// The MySQL form of a pathway query: one script, run statement by statement, that searches
// every chain of objects and interactions fitting the template between each two consecutive
// slots that name objects, from both ends towards the middle slot, and leaves the result in
// network_components: objects and interactions on a path with their slot number as step
// (the smallest when an element lies in several slots), further participants of the path
// interactions with step 100. Its work tables: nc_path (every element on a path with its
// slot), nc_<slot> (the candidates of a slot; nc_<m>cf and nc_<m>cb for the middle slot m of
// a segment, reached from its start and from its end), nc_tmp, nc_tmp_int and nc_tmp_obj.
// Every value enters the text as a decimal integer, a database identifier as SqlLiteral.

/// The stretch of the template between two consecutive slots A < B that name objects; M is
/// its middle slot, A + ceil((B - A) / 2) (B itself when the slots are neighbours).
struct TPathSegment {
  std::int32_t A = 0;
  std::int32_t B = 0;
  std::int32_t M = 0;
};
TPathSegment PathSegment(std::int32_t a, std::int32_t b);

/// The whole script. interactionEntityId is the entity type of interactions, which tells the
/// participants of a path interaction. Throws std::invalid_argument with PathQueryProblem's
/// text when the template cannot be searched (so no list is ever written as "IN ()").
TScriptLines PathQueryScript(const TPathQuery& query, std::int32_t interactionEntityId);

/// Appends the candidate table nc_<s> of a slot that names objects, filled with them, and
/// enters them into nc_path with step s. Each object is written once.
void WritePathStartSet(const TPathObjectSlot& slot, std::int32_t s, TScriptLines& script);

/// Appends the search of one segment between the named slots a < b: the start sets (slot a's
/// only when a is 0: a later segment starts from the table its predecessor built), the object
/// steps inward from both ends, the objects of the middle slot that both fronts reached, and
/// the interaction steps outward from the middle.
void SearchPathSegment(const TPathQuery& query, std::int32_t a, std::int32_t b,
                       TScriptLines& script);

/// Appends the object step from slot k in walking direction w (+1 or -1) into the next
/// slot's candidate table: the objects joined to a candidate of slot k by an interaction the
/// crossed interaction slot allows, of an allowed type and species, that are not named at
/// either end of the segment.
void PathObjectStep(const TPathQuery& query, const TPathSegment& segment, std::int32_t k,
                    std::int32_t w, TScriptLines& script);

/// Appends the interaction step from slot k, whose objects in nc_path are confirmed, in
/// walking direction w: the allowed interactions that join those objects with candidates of
/// the next slot enter nc_path with the interaction slot's number and, when the next slot is
/// not an end of the segment, their partners of the confirmed objects with its number.
void PathInteractionStep(const TPathQuery& query, const TPathSegment& segment, std::int32_t k,
                         std::int32_t w, TScriptLines& script);

}  // namespace kavrino
