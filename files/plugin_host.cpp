/*
 * Gives plug-ins a table of C-style functions for registering formats and layouts and for reading
 * and building graphs. A plug-in asks GetProcByName for each function by name and casts the result
 * back to its real type. Each body runs inside Guarded, which turns an exception into a log line,
 * a stored message and an empty result. The host collects that message afterwards with
 * TakeHostError, on the same thread.
 */
#include "files/plugin_host.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "model/log.h"
#include "model/register.h"
#include "model/workspace.h"

namespace kavrino {

namespace {

// One per thread, so a failure is seen only by the thread whose call caused it.
thread_local std::string hostError;

void Failed(const char* function, const char* reason) noexcept {
  try {
    Log("ERROR: Plugin host function ", function, " failed: ", reason);
    // The first failure is kept, since later ones are often its consequences; all are still
    // logged.
    if (hostError.empty()) hostError = std::string(function) + ": " + reason;
  } catch (...) {  // memory ran out even for the report: the failure value still tells
  }
}

// Runs a host function's body. An exception must not unwind through the plug-in's C frames:
// it is logged and kept for TakeHostError, and the function returns its failure value.
template <class F>
auto Guarded(const char* function, F body) noexcept -> decltype(body()) {
  try {
    return body();
  } catch (const std::exception& e) {
    Failed(function, e.what());
  } catch (...) {
    Failed(function, "unknown exception");
  }
  // A value-initialised result: null for pointers, 0 for counts, nothing for void.
  return decltype(body())();
}

void Require(bool condition, const char* what) {
  if (!condition) throw std::invalid_argument(what);
}

// A vertex record the graph holds in its slot, visible or hidden.
void RequireMember(TGraph* Graph, TVertex Vertex) {
  // Reads Index first, so Vertex must point to a live record; a vertex of another graph fails the
  // comparison.
  Require(Graph->GetVertex(Vertex->Index) == Vertex, "the vertex is not in the graph");
}

void RegisterGraphSaveFormat(TGrFormat Format) {
  Guarded("RegisterGraphSaveFormat", [&] {
    Require(Format.Name && Format.Ext && Format.Run, "the format lacks a name, extension or Run");
    RegisterGrFormat(Format);
  });
}
void RegisterGraphOpenFormat(TGrOpenFormat Format) {
  Guarded("RegisterGraphOpenFormat", [&] {
    Require(Format.Name && Format.Ext && Format.Run, "the format lacks a name, extension or Run");
    RegisterGrOpenFormat(Format);
  });
}
void RegisterGraphLayout(TGrLayout Layout) {
  Guarded("RegisterGraphLayout", [&] {
    Require(Layout.Name && Layout.Run, "the layout lacks a name or Run");
    RegisterGrLayout(Layout);
  });
}
TGraph* GetGraph(TWorkSpace* WorkSpace) {
  // The workspace keeps ownership; the plug-in must not free the graph. A null argument here and
  // in the getters gives null or 0 without counting as a failure.
  return Guarded("GetGraph", [&] { return WorkSpace ? WorkSpace->Graph.get() : nullptr; });
}
std::int32_t GetVertexCount(TGraph* Graph) {
  return Guarded("GetVertexCount", [&] { return Graph ? Graph->VertexCount() : 0; });
}
std::int32_t GetEdgeCount(TGraph* Graph) {
  return Guarded("GetEdgeCount", [&] { return Graph ? Graph->EdgeCount() : 0; });
}
TVertex GetVertex(TGraph* Graph, std::int32_t Index) {
  return Guarded("GetVertex", [&] { return Graph ? Graph->GetVertex(Index) : nullptr; });
}
TEdge GetEdge(TGraph* Graph, std::int32_t Index) {
  return Guarded("GetEdge", [&] { return Graph ? Graph->GetEdge(Index) : nullptr; });
}
std::int64_t GetIncidentCount(TVertex Vertex) {
  return Guarded("GetIncidentCount",
                 [&] { return Vertex ? std::int64_t(Vertex->Incidents.size()) : 0; });
}
TVertex AddVertex(TGraph* Graph) {
  return Guarded("AddVertex", [&]() -> TVertex {
    if (!Graph) return nullptr;
    // Allocated before the graph changes, so running out of memory here can not leave a vertex
    // without Prop. Ownership is released only once the vertex exists.
    auto prop = std::make_unique<TVertexProperty>();
    prop->InteractionType = -1;
    const TVertex v = Graph->AddVertex();
    v->Prop = prop.release();
    Graph->Touch();
    return v;
  });
}
TEdge AddEdge(TGraph* Graph, TVertex V1, TVertex V2, std::int8_t Direction) {
  return Guarded("AddEdge", [&]() -> TEdge {
    if (!Graph || !V1 || !V2) return nullptr;
    // A foreign vertex throws and is reported, unlike the null arguments above, which quietly
    // return null.
    RequireMember(Graph, V1);
    RequireMember(Graph, V2);
    auto prop = std::make_unique<TEdgeProperty>();
    prop->Direction = Direction;
    prop->Color = {1, 1, 1};
    prop->SelectWidth = 2.0;
    prop->SelectStyle = 0xFFFF;
    const TEdge e = Graph->AddEdge(V1, V2);
    // The graph may refuse the edge; prop then frees itself and the graph is not touched.
    if (!e) return nullptr;
    // Any nonzero Direction, negative ones included, makes the edge directed; the exact value
    // stays in Prop.
    e->Directed = Direction != 0;
    e->Prop = prop.release();
    Graph->Touch();
    return e;
  });
}
void SetVertexName(TVertex Vertex, const char* Name) {
  Guarded("SetVertexName", [&] {
    if (Vertex && Vertex->Prop) Vertex->Prop->Name = Text(Name ? Name : "");
  });
}

struct THostFunction {
  std::string_view Name;
  TPluginProc Proc;
};

// Erases the signature so that all functions fit one table. Calling the result is valid only after
// casting it back to the exact original type.
template <class F>
TPluginProc Proc(F f) {
  return reinterpret_cast<TPluginProc>(f);
}

// Plug-ins look these names up as text, so renaming or removing an entry makes their look-up
// return null. A new host function is reachable only once it is listed here.
const THostFunction kHostFunctions[] = {
    {"RegisterGraphSaveFormat", Proc(RegisterGraphSaveFormat)},
    {"RegisterGraphOpenFormat", Proc(RegisterGraphOpenFormat)},
    {"RegisterGraphLayout", Proc(RegisterGraphLayout)},
    {"GetVertexCount", Proc(GetVertexCount)},
    {"GetVertex", Proc(GetVertex)},
    {"GetIncidentCount", Proc(GetIncidentCount)},
    {"GetGraph", Proc(GetGraph)},
    {"GetEdgeCount", Proc(GetEdgeCount)},
    {"GetEdge", Proc(GetEdge)},
    {"AddVertex", Proc(AddVertex)},
    {"AddEdge", Proc(AddEdge)},
    {"SetVertexName", Proc(SetVertexName)},
};

}  // namespace

TPluginProc GetProcByName(const char* Name) {
  if (!Name) return nullptr;
  for (const THostFunction& f : kHostFunctions)
    if (f.Name == Name) return f.Proc;
  return nullptr;
}

std::string TakeHostError() {
  // Emptying the message also lets Failed record the next one. Call this before running a plug-in
  // to drop a stale message, and after it to read the result.
  return std::exchange(hostError, {});
}

}  // namespace kavrino
