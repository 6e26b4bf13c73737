#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kavrino {

class TGraph;
class TWorkSpace;

// Records and procedure types that plug-ins pass by value; their layout is fixed. Texts are
// zero-terminated and stay owned by whoever registered them, for the life of the process.

/// Writes the workspace's network or picture to the file.
using TRunProc = void (*)(TWorkSpace* WorkSpace, const char* FileName);
/// Fills the workspace's emptied graph from the file; non-zero when it read the file.
using TRunFunc = std::uint8_t (*)(TWorkSpace* WorkSpace, const char* FileName);
/// Lays out the graph: Indices is a vertex-index array in record form (null when empty), Mode
/// 0 lays out the whole graph and 2 moves only the given vertices; GPU and CPUCount pass the
/// settings.
using TRunLayoutProc = void (*)(TGraph* Graph, const std::int32_t* Indices, std::uint8_t Mode,
                                std::uint8_t GPU, std::uint8_t CPUCount);
using TProcedure = void (*)();

struct TImFormat {
  const char* Name;  ///< shown in the dialog filter
  const char* Ext;   ///< without the dot
  TRunProc Run;
};
struct TGrFormat {
  const char* Name;
  const char* Ext;
  TRunProc Run;
};
struct TGrOpenFormat {
  const char* Name;
  const char* Ext;
  TRunFunc Run;
};
struct TLayoutParam {
  const char* Name;
  const char* Description;
  double Value;
};
/// The host reads only Name and Run; ShortName, Proc and Params are kept as given and never
/// read, written, called or freed.
struct TGrLayout {
  const char* Name;  ///< the Layout menu item
  const char* ShortName;
  TRunLayoutProc Run;
  TProcedure Proc;
  const TLayoutParam* Params;  ///< a parameter array in record form, or null
};

static_assert(sizeof(TImFormat) == 24 && offsetof(TImFormat, Run) == 16);
static_assert(sizeof(TGrFormat) == 24 && offsetof(TGrFormat, Ext) == 8);
static_assert(sizeof(TGrOpenFormat) == 24 && offsetof(TGrOpenFormat, Run) == 16);
static_assert(sizeof(TLayoutParam) == 24 && offsetof(TLayoutParam, Value) == 16);
static_assert(sizeof(TGrLayout) == 40 && offsetof(TGrLayout, Run) == 16);
static_assert(offsetof(TGrLayout, Proc) == 24 && offsetof(TGrLayout, Params) == 32);

// The registries, in registration order; that order is what the dialogs and the Layout menu
// show and what indices into them mean. They only grow until FreeRegistries.
extern std::vector<TImFormat> ImageFormats;
extern std::vector<TGrFormat> GraphSaveFormats;
extern std::vector<TGrOpenFormat> GraphOpenFormats;
extern std::vector<TGrLayout> GraphLayouts;

void RegisterImFormat(TImFormat format);
void RegisterGrFormat(TGrFormat format);
void RegisterGrOpenFormat(TGrOpenFormat format);
void RegisterGrLayout(TGrLayout layout);
/// Empties all four; runs at shutdown after the plug-ins are unloaded.
void FreeRegistries();

}  // namespace kavrino
