#pragma once

#include <cstddef>
#include <cstdint>

#include "model/dyn_array.h"
#include "model/text.h"
#include "model/types.h"

namespace kavrino {

class TStringList;

struct TSentences {
  bool IsLoaded = false;
  TStringList* Texts = nullptr;
  /// One PubMed id per sentence, parallel to Texts.
  TStringList* PubMedIds = nullptr;
};

struct TLinkItem {
  Text LinkId;  ///< the object's identifier in a source database
  std::int32_t DbId = 0;
};

struct TLinks {
  bool IsLoaded = false;
  DynArray<TLinkItem> Items;
};

struct TSpeciesItem {
  std::int32_t Id = 0;
  Text Name;
};

struct TConnectivityItem {
  std::int32_t TypeId = 0;  ///< entity type id
  std::int32_t Count = 0;   ///< related objects of that type in the knowledge base
};

/// The data of one vertex, read in place by plug-ins. A new record has its three string lists
/// created and empty, flags false and Level and WorkMark 0; freeing it frees the lists.
struct TVertexProperty {
  std::int32_t ComponentId = 0;
  std::int32_t ComponentType = 0;  ///< entity type id; InteractionEntityId marks interactions
  double X = 0;
  double Y = 0;
  std::int32_t WorkMark = 0;  ///< scratch value of walks, filters and the Path layout
  std::int32_t Level = 0;     ///< query depth at which the object was found
  Text Name;
  std::int32_t InteractionType = 0;  ///< -1 for an object
  TSentences Sentences;
  std::uint8_t Selected = 0;
  bool Marked = false;
  TStringList* Synonyms = nullptr;
  TLinks Links;
  DynArray<TSpeciesItem> Species;
  DynArray<TConnectivityItem> Connectivity;

  TVertexProperty();
  ~TVertexProperty();
  TVertexProperty(const TVertexProperty&) = delete;
  TVertexProperty& operator=(const TVertexProperty&) = delete;
};
using pTVertexProperty = TVertexProperty*;

/// The data of one edge, read in place by plug-ins. A new record is a solid red-selecting line
/// of width 2; Color, SelectWidth and SelectStyle are left for the loader.
struct TEdgeProperty {
  Text Role;
  TGLColor3 Color;
  std::int8_t Direction = 0;  ///< 0 undirected, otherwise directed
  double Width = 2.0;
  std::uint16_t Style = 0xFFFF;  ///< OpenGL line-stipple pattern
  std::uint8_t ArrowType = 0;
  bool Selected = false;
  TGLColor3 SelectColor{1, 0, 0};
  double SelectWidth = 0;
  std::uint16_t SelectStyle = 0;
  double Weight = 0;
};
using pTEdgeProperty = TEdgeProperty*;

/// Frees the record and its lists and sets p to null; nothing when p is null.
void FreeVertexProperty(pTVertexProperty& p);
void FreeEdgeProperty(pTEdgeProperty& p);
/// Replaces dest by a new deep copy of src; Level is not copied (the copy has level 0).
void CopyVertexProperty(pTVertexProperty& dest, const TVertexProperty& src);
void CopyEdgeProperty(pTEdgeProperty& dest, const TEdgeProperty& src);

// The byte layout plug-ins read.
static_assert(sizeof(TLinkItem) == 16 && offsetof(TLinkItem, DbId) == 8);
static_assert(sizeof(TSpeciesItem) == 16 && offsetof(TSpeciesItem, Name) == 8);
static_assert(sizeof(TConnectivityItem) == 8 && offsetof(TConnectivityItem, Count) == 4);
static_assert(sizeof(TGLColor3) == 12);
static_assert(sizeof(TVertexProperty) == 120);
static_assert(offsetof(TVertexProperty, ComponentId) == 0);
static_assert(offsetof(TVertexProperty, ComponentType) == 4);
static_assert(offsetof(TVertexProperty, X) == 8);
static_assert(offsetof(TVertexProperty, Y) == 16);
static_assert(offsetof(TVertexProperty, WorkMark) == 24);
static_assert(offsetof(TVertexProperty, Level) == 28);
static_assert(offsetof(TVertexProperty, Name) == 32);
static_assert(offsetof(TVertexProperty, InteractionType) == 40);
static_assert(offsetof(TVertexProperty, Sentences) + offsetof(TSentences, IsLoaded) == 48);
static_assert(offsetof(TVertexProperty, Sentences) + offsetof(TSentences, Texts) == 56);
static_assert(offsetof(TVertexProperty, Sentences) + offsetof(TSentences, PubMedIds) == 64);
static_assert(offsetof(TVertexProperty, Selected) == 72);
static_assert(offsetof(TVertexProperty, Marked) == 73);
static_assert(offsetof(TVertexProperty, Synonyms) == 80);
static_assert(offsetof(TVertexProperty, Links) + offsetof(TLinks, IsLoaded) == 88);
static_assert(offsetof(TVertexProperty, Links) + offsetof(TLinks, Items) == 96);
static_assert(offsetof(TVertexProperty, Species) == 104);
static_assert(offsetof(TVertexProperty, Connectivity) == 112);
static_assert(sizeof(TEdgeProperty) == 72);
static_assert(offsetof(TEdgeProperty, Role) == 0);
static_assert(offsetof(TEdgeProperty, Color) == 8);
static_assert(offsetof(TEdgeProperty, Direction) == 20);
static_assert(offsetof(TEdgeProperty, Width) == 24);
static_assert(offsetof(TEdgeProperty, Style) == 32);
static_assert(offsetof(TEdgeProperty, ArrowType) == 34);
static_assert(offsetof(TEdgeProperty, Selected) == 35);
static_assert(offsetof(TEdgeProperty, SelectColor) == 36);
static_assert(offsetof(TEdgeProperty, SelectWidth) == 48);
static_assert(offsetof(TEdgeProperty, SelectStyle) == 56);
static_assert(offsetof(TEdgeProperty, Weight) == 64);

}  // namespace kavrino
