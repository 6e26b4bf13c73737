#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "model/graph.h"

namespace kavrino {

class TWorkSpace;
struct TFileContext;

/// The entry of GraphOpenFormats that opens the file: the first whose extension equals the
/// file's (case-sensitive, without the dot), else the first; -1 when none is registered.
int OpenFormatIndex(std::string_view fileName);

/// Reads the file into a new workspace with the format OpenFormatIndex chooses; logs
/// "Success load(Kavrino)!!!", or "Failed load!!!" and answers null when no format is
/// registered or the format failed (a plug-in format also fails when one of its calls of a
/// host function failed), with error then the reason (TakeOpenError, else the host error;
/// empty when the format gave none). Loading is set while the file is read and cleared on
/// every way out. Exceptions of the format reach the caller. Runs on the step runner's worker:
/// touches no other workspace and reads of the session only what context holds; the
/// dictionaries the file carried wait in the workspace (see ApplyOpenedNetwork).
std::unique_ptr<TWorkSpace> OpenNetworkFile(const std::string& fileName, std::atomic<bool>& Loading,
                                            const TFileContext& context, std::string& error);

/// Makes a workspace that OpenNetworkFile read ready to be shown: the dictionaries the file
/// carried become the process's, then PrepareLoadedWorkspace. UI thread only.
void ApplyOpenedNetwork(TWorkSpace& ws);

/// After a network was read into ws: every filter check list is sized to its dictionary and
/// checked, the species list rebuilt, the view fitted to the graph, the selection sized to
/// it and the undo history and hidden stacks emptied. UI thread only.
void PrepareLoadedWorkspace(TWorkSpace& ws);

/// Hides everything but the interactions of path (a found path or ring) and their
/// participants, as one undo record; false when nothing was hidden (no record pushed).
/// Clears the selection.
bool ShowOnlyPath(TWorkSpace& ws, const TVertexlist& path);

/// A new workspace holding a copy of the path's interactions and their participants, copied
/// through the internal binary form; the source ends as before apart from a cleared
/// selection. Logs "Success load bin Path", or "Failed load bin Path" and leaves the new
/// workspace without a graph.
std::unique_ptr<TWorkSpace> CopyPathToWorkspace(TWorkSpace& source, const TVertexlist& path);

}  // namespace kavrino
