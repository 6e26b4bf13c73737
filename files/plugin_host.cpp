#include "files/plugin_host.h"

#include <exception>
#include <memory>
#include <string_view>
#include <utility>

#include "model/register.h"
#include "model/workspace.h"

namespace kavrino {

namespace {

thread_local std::string hostError;

// Runs a host function's body; an exception must not unwind through the plug-in's C frames.
template <class F>
auto Guarded(F body) noexcept -> decltype(body()) {
  try {
    return body();
  } catch (const std::exception& e) {
    if (hostError.empty()) hostError = e.what();
  } catch (...) {
    if (hostError.empty()) hostError = "Unknown exception";
  }
  return decltype(body())();
}

void RegisterGraphSaveFormat(TGrFormat Format) {
  Guarded([&] { RegisterGrFormat(Format); });
}
void RegisterGraphOpenFormat(TGrOpenFormat Format) {
  Guarded([&] { RegisterGrOpenFormat(Format); });
}
void RegisterGraphLayout(TGrLayout Layout) {
  Guarded([&] { RegisterGrLayout(Layout); });
}
TGraph* GetGraph(TWorkSpace* WorkSpace) {
  return WorkSpace ? WorkSpace->Graph.get() : nullptr;
}
std::int32_t GetVertexCount(TGraph* Graph) {
  return Graph ? Graph->VertexCount() : 0;
}
std::int32_t GetEdgeCount(TGraph* Graph) {
  return Graph ? Graph->EdgeCount() : 0;
}
TVertex GetVertex(TGraph* Graph, std::int32_t Index) {
  return Graph ? Graph->GetVertex(Index) : nullptr;
}
TEdge GetEdge(TGraph* Graph, std::int32_t Index) {
  return Graph ? Graph->GetEdge(Index) : nullptr;
}
std::int64_t GetIncidentCount(TVertex Vertex) {
  return Vertex ? std::int64_t(Vertex->Incidents.size()) : 0;
}
TVertex AddVertex(TGraph* Graph) {
  return Guarded([&]() -> TVertex {
    if (!Graph) return nullptr;
    auto prop = std::make_unique<TVertexProperty>();
    prop->InteractionType = -1;
    const TVertex v = Graph->AddVertex();
    v->Prop = prop.release();
    return v;
  });
}
TEdge AddEdge(TGraph* Graph, TVertex V1, TVertex V2, std::int8_t Direction) {
  return Guarded([&]() -> TEdge {
    if (!Graph) return nullptr;
    auto prop = std::make_unique<TEdgeProperty>();
    prop->Direction = Direction;
    prop->Color = {1, 1, 1};
    prop->SelectWidth = 2.0;
    prop->SelectStyle = 0xFFFF;
    const TEdge e = Graph->AddEdge(V1, V2);
    if (!e) return nullptr;
    e->Directed = Direction != 0;
    e->Prop = prop.release();
    return e;
  });
}
void SetVertexName(TVertex Vertex, const char* Name) {
  Guarded([&] {
    if (Vertex && Vertex->Prop) Vertex->Prop->Name = Text(Name ? Name : "");
  });
}

struct THostFunction {
  std::string_view Name;
  TPluginProc Proc;
};

template <class F>
TPluginProc Proc(F f) {
  return reinterpret_cast<TPluginProc>(f);
}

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
  return std::exchange(hostError, {});
}

}  // namespace kavrino
