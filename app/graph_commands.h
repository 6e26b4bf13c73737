#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/graph.h"
#include "model/types.h"

namespace kavrino {

class TWorkSpace;

// The work of the main window's direct graph commands on a workspace, free of widgets. Each
// search leaves what it found in the workspace for the side tree to list.

/// The visible marked vertices that are objects, not interactions.
std::int32_t MarkedObjectCount(const TGraph& g);

/// Inverts the vertex's mark and answers the new mark.
bool ToggleMark(TVertex v);
/// Marks every selected object; selected interactions stay as they are.
void MarkSelected(TWorkSpace& ws);
/// Unmarks every selected vertex, interactions included.
void UnmarkSelected(TWorkSpace& ws);

/// With exactly one selected vertex: the shortest cycles through it (directed when the
/// workspace is Oriented) become the found rings, and true. Otherwise false and nothing
/// changes.
bool FindCirclesOfSelected(TWorkSpace& ws);
/// With exactly two selected vertices: every shortest path from the first selected to the
/// second becomes a found path, and true. Otherwise false and nothing changes.
bool FindPathsBetweenSelected(TWorkSpace& ws);
/// The fundamental rings of the graph (directed when the workspace is Oriented) become the
/// found rings.
void FindFundamentalRings(TWorkSpace& ws);

/// The selection becomes the interaction vertices of the path (a found path or ring) and
/// all their participants. Vertices the path lists that are hidden are skipped.
void SelectFoundPath(TWorkSpace& ws, const TVertexlist& path);

/// Runs a command that hides through the workspace. When it throws, whatever it hid is shown
/// again and the undo records it added are dropped, and the answer is why it failed; else
/// the answer is empty.
std::string HideOrRestore(TWorkSpace& ws, const std::function<void(TWorkSpace&)>& hide);

}  // namespace kavrino
