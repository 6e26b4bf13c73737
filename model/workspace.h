#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/graph.h"
#include "model/layout_choice.h"
#include "model/save_options.h"
#include "model/string_list.h"
#include "model/tree_node_slots.h"
#include "model/types.h"

namespace kavrino {

class TKnowledgeBase;
class TWorkSpace;
struct TDictionaries;
struct TLabelFont;
struct TSettingsValues;

/// One undoable command: a hide (Kind 0) pops the top entries of the hidden stacks; an
/// expand (Kind 1) deletes what it added and hides again what it showed.
struct TUndoRecord {
  std::int32_t Kind = 0;
  std::int32_t EdgesHidden = 0;
  std::int32_t VerticesHidden = 0;
  TVertexlist UnhiddenVertices;
  TEdgeList NewEdges;
  TVertexlist NewVertices;
};

/// Calls from the workspace into the layers built on it (layouts, view, OpenGL). Start-up
/// fills them; tests fill them with fakes. An empty hook does nothing. The layout hooks run
/// on a step's worker with the layout choice the step captured: placement honours its cancel
/// flag.
struct TWorkSpaceHooks {
  /// Places every vertex slot of the graph on the start spiral.
  std::function<void(TGraph&, const TLayoutChoice&)> PlaceOnSpiral;
  /// Runs the chosen layout over the whole graph.
  std::function<void(TGraph&, const TLayoutChoice&)> RunLayout;
  /// Fits the view to the workspace's graph.
  std::function<void(TWorkSpace&, const TLayoutChoice&)> UpdateViewBounds;
  /// Places the vertices in slots first to last (inclusive) on the start spiral.
  std::function<void(TGraph&, std::int32_t first, std::int32_t last, const TLayoutChoice&)>
      PlaceRangeOnSpiral;
  /// Runs the chosen layout moving only the vertices in the listed slots; the others stay
  /// where they are and still act on them.
  std::function<void(TGraph&, const TIntArray1D&, const TLayoutChoice&)> RunLayoutOn;
  /// The scene point under a window point (y counted from the top), read back from the
  /// drawn frame; false when there is no frame to read.
  std::function<bool(std::int32_t x, std::int32_t y, TRealPoint& scene)> Unproject;
};
extern TWorkSpaceHooks WorkSpaceHooks;

/// True for an interaction vertex: its type is the interaction entity id in force on the
/// calling thread, the one a TInteractionTypeScope set there, else the session dictionaries'.
bool IsInteraction(TVertex v);
/// True when componentType is that interaction entity id.
bool IsInteractionType(std::int32_t componentType);

/// Sets the interaction entity id IsInteraction compares with on the calling thread for the
/// scope's life, so that a step's worker reads the value its step was handed, never the
/// session's dictionaries.
class TInteractionTypeScope {
 public:
  explicit TInteractionTypeScope(std::int32_t type);
  ~TInteractionTypeScope();
  TInteractionTypeScope(const TInteractionTypeScope&) = delete;
  TInteractionTypeScope& operator=(const TInteractionTypeScope&) = delete;

 private:
  const std::int32_t* previous_;
  const std::int32_t type_;
};

/// What the drawing shows that the picture exports follow.
struct TDrawingLook {
  bool ShowNames = true;            ///< labels are drawn
  bool ShowScore = true;            ///< edge widths grow with the weight
  std::int32_t FontSize = 10;       ///< the label font's size in points
  std::int32_t FontLineHeight = 0;  ///< text height of the label font plus 1, in pixels
};

/// What reading or writing a network file needs of the session, captured when the step is
/// prepared: the knowledge base (asked on the worker whether it is connected), the
/// dictionaries (a reader merges the file's groups into them when it is not; a writer writes
/// them), the load's cancel flag, and by value the save options and the drawing's look.
struct TFileContext {
  TKnowledgeBase* KnowledgeBase = nullptr;
  const TDictionaries* Dictionaries = nullptr;
  const std::atomic<bool>* Cancelled = nullptr;
  const TSettingsValues* Settings = nullptr;  ///< colours and icon folder of a picture
  const TLabelFont* Font = nullptr;           ///< the label font of a picture
  TSaveOptions SaveOptions;                   ///< what the native and GML writers add
  TDrawingLook Look;                          ///< what a picture shows
};

/// The session's TFileContext; UI thread only.
TFileContext SessionFileContext();
/// Hands a copy of context to the formats that run on ws for the scope's life.
class TFileStepScope {
 public:
  TFileStepScope(TWorkSpace* ws, const TFileContext& context);
  ~TFileStepScope();
  TFileStepScope(const TFileStepScope&) = delete;
  TFileStepScope& operator=(const TFileStepScope&) = delete;

 private:
  TWorkSpace* ws_;
  const TFileContext context_;
};

/// What a format reads of the session for ws: the context its step captured, else the
/// session's (a format called on the user-interface thread).
TFileContext FileContextOf(const TWorkSpace& ws);

/// One open network, the model behind one tab: the graph, the stacks of what was hidden
/// through it, the selection, the undo records, search results, filter check lists and the
/// view transform. Changed by one thread at a time; no lock.
class TWorkSpace {
 public:
  TWorkSpace();
  ~TWorkSpace();
  TWorkSpace(const TWorkSpace&) = delete;
  TWorkSpace& operator=(const TWorkSpace&) = delete;

  // --- graph and bookkeeping (workspace.cpp) ---

  /// A new empty graph whose elements' properties the graph frees.
  void NewGraph();
  /// Frees the graph, and with it everything that points into it: hidden stacks,
  /// selection, found vertices, undo records and search results.
  void FreeGraph();
  void SetOriented(bool value) { Oriented = value; }
  /// Sizes the bookkeeping arrays to the graph and empties the stacks and the undo history.
  void ResetBookkeeping();
  /// Sizes the bookkeeping arrays to the graph and keeps what they hold.
  void ResizeBookkeeping();

  /// Hides a visible edge through the workspace (undoable) and clears its selection.
  void HideEdge(TEdge e);
  /// Hides v with its edges and, through them, the interactions it takes part in (and
  /// interactions joined to those); adds the number of vertices hidden to counter. Every
  /// vertex it hides leaves the selection, so no selection mark stays over an empty place.
  void HideVertex(TVertex v, std::int32_t& counter);
  /// Shows the top `vertices` hidden vertices, then the top `edges` hidden edges; a count
  /// that is not positive or exceeds its stack leaves that stack alone.
  void ShowHidden(std::int32_t edges, std::int32_t vertices);
  void PushHideUndo(std::int32_t edges, std::int32_t vertices);
  /// Records an expand; the lists move into the record.
  void PushExpandUndo(TVertexlist newVertices, TVertexlist unhiddenVertices, TEdgeList newEdges);
  /// Reverts the latest undo record; nothing when there is none.
  void Undo();

  // --- selection (workspace_selection.cpp) ---

  void SelectVertex(TVertex v);
  void UnselectVertex(TVertex v);
  void UnselectVertexByIndex(std::int32_t i);
  void ClearSelection();
  void SelectAll();
  void InvertSelection();
  /// Selects the neighbours of each vertex selected before the call.
  void SelectNeighbours();
  /// Selects every vertex reachable from v through chains of interaction vertices, and
  /// those interactions.
  void SelectNeighboursOf(TVertex v);
  std::int32_t SelectedCount() const { return selectedCount_; }
  /// The selection, in order of selection except where a removal moved the last entry into
  /// a gap.
  const TVertexlist& SelectedVertices() const { return selectedVertices_; }
  /// Sizes the selection list to the visible vertex count and empties it.
  void ResetSelection();

  // --- filters (workspace_filters.cpp) ---

  /// Hides the elements whose type, interaction type, database or species is not checked,
  /// naming them by d; interactions whose links are not loaded read them from kb first.
  /// True when it hid something.
  bool TypeFilter(const TDictionaries& d, TKnowledgeBase& kb);
  /// Hides the objects that lie on no cycle of the object graph. -1 without visible graph.
  double CircleFilter();
  /// Keeps the shortest pathways between the marked objects. -1 without visible graph.
  double PathwayFilter();
  /// Hides unmarked objects by their centrality and specificity towards the marked ones.
  double IntelligentFilter(double Centrality, double Specificity, bool AndMode);
  /// Adds to n the distinct marked objects joined to v directly or through one interaction.
  void CountMarked(TVertex v, std::int32_t& n);
  bool HideSelected();
  bool HideUnconnected();
  /// Refills SpeciesNames (sorted, without duplicates) and SpeciesChecks (all checked).
  void UpdateSpeciesList();
  /// A graph of the visible objects, sharing their property records, where two objects are
  /// joined when a chain of interactions connects them; null without visible vertices.
  std::unique_ptr<TGraph> BuildObjectGraph();

  // --- search and picking (workspace_picking.cpp) ---

  /// Fills FoundVertices with the vertices whose synonym or database id matches the mask
  /// ('*' any text, '?' one character, case ignored, whole text).
  void FindByMask(std::string_view Mask);
  /// The vertex under a window point, the one drawn last first; null when none.
  TVertex VertexAt(std::int32_t X, std::int32_t Y);
  /// Selects the visible vertices inside the window rectangle, borders included.
  void SelectInRect(std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2);
  /// The scene point of a world position under the view transform.
  std::pair<float, float> WorldToScene(double x, double y) const;

  // --- union and intersection (workspace_union.cpp) ---
  // Relayout: the layout to lay the result out afresh with; null leaves it as merged.

  void Union(const TGraph* G1, const TGraph* G2, const TLayoutChoice* Relayout);
  void UnionWith(const TGraph* G, const TLayoutChoice* Relayout);
  void Intersect(const TGraph* G1, const TGraph* G2, const TLayoutChoice* Relayout);
  void IntersectWith(const TGraph* G, const TLayoutChoice* Relayout);

  /// The network; null until the first load.
  std::unique_ptr<TGraph> Graph;
  /// Edges hidden through the workspace, oldest first; the first HiddenEdgeTop are in use.
  TEdgeList HiddenEdges;
  std::int32_t HiddenEdgeTop = 0;
  TVertexlist HiddenVertices;
  std::int32_t HiddenVertexTop = 0;
  /// Hits of the last name search.
  TVertexlist FoundVertices;
  std::int32_t FoundCount = 0;
  /// The shortest paths last found, as vertices and as edges, in the same order.
  TMultiVertexList PathVertices;
  TMultiEdgeList PathEdges;
  /// The cycles or rings last found.
  TMultiVertexList RingVertices;
  TMultiEdgeList RingEdges;
  /// Side-tree node per vertex slot, valid for one filling of the tree.
  TTreeNodeSlots TreeNodes;
  std::vector<TUndoRecord> UndoRecords;
  std::int32_t UndoCount = 0;
  // Check lists: an item with text is checked. Each is parallel to its dictionary list.
  TStringList DatabaseChecks;         ///< InteractionDatabases
  TStringList SpeciesNames;           ///< organisms found in the graph, sorted, ids as objects
  TStringList SpeciesChecks;          ///< SpeciesNames
  TStringList TypeChecks;             ///< EntityNames
  TStringList InteractionTypeChecks;  ///< InteractionTypeNames
  // The view: bounds of the positions at the last fit, and the transform.
  double MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
  double ScaleX = 1.0, ScaleY = 1.0, Zoom = 1.0;
  float OffsetX = 0, OffsetY = 0;
  /// The network is searched and drawn as directed.
  bool Oriented = false;
  /// The file the network was last opened from or saved to; empty for one never in a file.
  std::string FileName;
  /// The dictionaries that the last file read into the workspace carried, waiting for the
  /// UI thread to make them the process's; null when there are none.
  std::unique_ptr<TDictionaries> FileDictionaries;
  /// What a network format reads of the session while a step opens or saves this workspace,
  /// captured by the step; null otherwise (the format then asks the session).
  const TFileContext* FileStep = nullptr;

 private:
  void HideAll(const std::vector<TVertex>& vertices, std::int32_t& counter);
  void HideUnmarkedWithoutEdges(std::int32_t& counter);
  void PushHideUndoIfAny(std::int32_t edgesBefore, std::int32_t counter);
  void PushUndo(TUndoRecord record);
  void LayOutAfresh(const TLayoutChoice& layout);
  void InstallMerged();

  TVertexlist selectedVertices_;
  std::int32_t selectedCount_ = 0;
  std::unordered_map<TVertex, std::int32_t> selectedPosition_;
};

}  // namespace kavrino
