/*
 * Opens network files and copies single paths into workspaces of their own. Opening has two
 * stages: OpenNetworkFile fills a fresh workspace through a registered format, and
 * ApplyOpenedNetwork later installs the file's dictionaries and prepares the workspace on the UI
 * thread. Copying a path narrows the source to it with ShowOnlyPath, passes it through a memory
 * stream and prepares the result in the same way.
 */
#include "app/network_files.h"

#include "files/graph_binary.h"
#include "files/graph_formats.h"
#include "files/plugin_host.h"
#include "files/stream.h"
#include "kb/loading_mark.h"
#include "model/common_variables.h"
#include "model/log.h"
#include "model/register.h"
#include "model/workspace.h"
#include "view/view_transform.h"

namespace kavrino {

namespace {

void CheckAll(TStringList& checks, int count) {
  checks.Clear();
  for (int i = 0; i < count; ++i)
    checks.Add("1");
}

}  // namespace

// A dot before the last slash belongs to a directory: "/data.v2/net" has no extension and gets
// entry 0. Only the part after the last dot counts, so "a.tar.gz" is looked up as "gz".
int OpenFormatIndex(std::string_view fileName) {
  if (GraphOpenFormats.empty()) return -1;
  const std::size_t slash = fileName.rfind('/');
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return 0;
  const std::string_view ext = fileName.substr(dot + 1);
  for (std::size_t i = 0; i < GraphOpenFormats.size(); ++i)
    if (ext == GraphOpenFormats[i].Ext) return int(i);
  return 0;
}

std::unique_ptr<TWorkSpace> OpenNetworkFile(const std::string& fileName, std::atomic<bool>& Loading,
                                            const TFileContext& context, std::string& error) {
  error.clear();
  const int format = OpenFormatIndex(fileName);
  if (format < 0) return nullptr;
  TLoadingMark loading(Loading);
  auto ws = std::make_unique<TWorkSpace>();
  ws->NewGraph();
  // Errors left over from an earlier open are taken and dropped, so that those read below belong
  // to this file.
  TakeHostError();
  TakeOpenError();
  bool read = false;
  {
    const TFileStepScope step(ws.get(), context);
    read = GraphOpenFormats[std::size_t(format)].Run(ws.get(), fileName.c_str()) != 0;
  }
  // A plug-in format writes the records directly.
  if (ws->Graph) ws->Graph->Touch();
  // A plug-in format whose host call failed read only part of the file.
  const std::string hostError = TakeHostError();
  // A host error overrules the format's own result: a Run that returned 1 still fails here.
  if (!read || !hostError.empty()) {
    error = TakeOpenError();
    if (error.empty()) error = hostError;
    Log("Failed load!!!");
    return nullptr;
  }
  Log("Success load(Kavrino)!!!");
  return ws;
}

void ApplyOpenedNetwork(TWorkSpace& ws) {
  // The dictionaries must be in place before the preparation, which sizes the check lists by them.
  // A file that carried none leaves the current ones in force.
  if (ws.FileDictionaries) {
    Dictionaries() = std::move(*ws.FileDictionaries);
    ws.FileDictionaries.reset();
  }
  PrepareLoadedWorkspace(ws);
}

void PrepareLoadedWorkspace(TWorkSpace& ws) {
  const TDictionaries& d = Dictionaries();
  CheckAll(ws.DatabaseChecks, d.InteractionDatabases.Count());
  ws.UpdateSpeciesList();
  CheckAll(ws.TypeChecks, d.EntityNames.Count());
  CheckAll(ws.InteractionTypeChecks, d.InteractionTypeNames.Count());
  UpdateViewBounds(ws, ws.Graph.get());
  ws.ResetSelection();
  ws.ResetBookkeeping();
}

// For a path A, r1, B where r1 also involves C, r1 is selected, its neighbours add A, B and C, and
// the inversion leaves everything else selected for hiding. An old selection would distort that,
// hence the clearing first.
bool ShowOnlyPath(TWorkSpace& ws, const TVertexlist& path) {
  ws.ClearSelection();
  for (TVertex v : path)
    if (IsInteraction(v)) ws.SelectVertex(v);
  ws.SelectNeighbours();
  ws.InvertSelection();
  return ws.HideSelected();
}

std::unique_ptr<TWorkSpace> CopyPathToWorkspace(TWorkSpace& source, const TVertexlist& path) {
  TMemoryStream stream;
  // Without a hide record of its own, undoing would revert an earlier command.
  const bool hid = ShowOnlyPath(source, path);
  WriteGraphBinary(&source, stream);
  if (hid) source.Undo();
  source.ClearSelection();

  auto ws = std::make_unique<TWorkSpace>();
  ws->NewGraph();
  // Writing left the stream at its end, so it must be rewound before reading.
  stream.Seek(0, TSeekOrigin::Beginning);
  if (ReadGraphBinary(ws.get(), stream)) {
    Log("Success load bin Path");
    PrepareLoadedWorkspace(*ws);
  } else {
    Log("Failed load bin Path");
    // The caller still gets a workspace, not null, and has to look at its Graph to detect the
    // failure.
    ws->FreeGraph();
    ws->ResetSelection();
  }
  return ws;
}

}  // namespace kavrino
