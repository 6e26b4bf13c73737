#pragma once

#include <cstdint>
#include <vector>

#include "view/frame_inputs.h"

namespace kavrino {

class TWorkSpace;
struct TDrawContext;
struct TSceneRect;

/// Consecutive elements of a vertex array drawn by one call, in vertices.
struct TDrawRun {
  std::int32_t First, Count;
  bool Across;  ///< its elements reach across an edge of the view
};

/// A graph's frame as a few vertex-array draws instead of one call per edge, head, icon, glyph
/// and selection square. The arrays carry the geometry and texture coordinates of the draw
/// context's display lists, placed at their elements. What depends on the elements, their
/// styles, the switches and the scene is built only when one of them changed; the positions
/// and the squares over the selected vertices are placed anew each frame under the view
/// transform (icons, heads and glyphs keep their size in pixels, so a zoom moves every
/// corner). Elements wholly beyond an edge of
/// the view are left out of the draws, and those reaching across one drawn by draws of their
/// own: the renderer takes every draw that holds one the slow way, through its clipper. What
/// is drawn is copied into arrays of its own each frame, so that it takes few draws however
/// the view cuts the graph.
class TFrameBatches {
 public:
  /// Up to this many edges (hidden ones aside) are drawn grouped by look, each a little nearer
  /// the earlier it comes so that overlaps show the one drawn first, as in index order; more
  /// are drawn in runs of consecutive edges of one look.
  static constexpr std::int32_t OrderedEdges = 50000;

  /// Draws ws's graph (it must have one) as DrawGraph shows it with dc onto view, with the
  /// projection set, the buffers cleared and dc built.
  void Draw(const TWorkSpace& ws, const TDrawContext& dc, const TSceneRect& view);
  /// How many times the arrays were built.
  std::int64_t Builds() const { return builds_; }

 private:
  // Lines of one width and pattern (Stippled), filled heads (triangles) or open heads.
  struct TEdgeGroup {
    bool Triangles = false;
    float Width = 0;
    std::uint16_t Style = 0;
    std::vector<std::int32_t> Items;    ///< per line or head: its edge's slot in edges_
    std::vector<float> AllColors;       ///< per point of every item
    bool OneColor = false;              ///< every point has the colour of the first
    std::vector<float> Points, Colors;  ///< per point of the items in this frame's draws
    std::vector<TDrawRun> Runs;
  };
  struct TEdgeItem {
    std::int32_t V1, V2;
    float Z;
    std::uint8_t Shape;  ///< 0 to 3 a head of that arrow type, 4 a line
  };
  struct TVertexItem {
    std::int32_t Vertex;
    float Z;
    float Half;               ///< icon half size
    float LabelTop;           ///< label offset below the centre
    std::int32_t FirstGlyph;  ///< pair of glyphWidths_ (width, height); GlyphCount of them
    std::int32_t GlyphCount;
  };
  struct TQuads {
    std::vector<float> AllTexCoords;       ///< per corner of every quad
    std::vector<float> Points, TexCoords;  ///< per corner of the quads in this frame's draws
    std::vector<TDrawRun> Runs;
    /// Takes the quads of the last count corners of Points into this frame's draws, with
    /// their texture coordinates from corner on, unless they lie beyond view.
    void Keep(const TSceneRect& view, std::int32_t count, std::size_t corner);
    void Draw() const;
  };

  void Build(const TWorkSpace& ws, const TDrawContext& dc);
  void BuildEdges(const TWorkSpace& ws);
  void BuildVertices(const TWorkSpace& ws, const TDrawContext& dc);
  void Place(const TWorkSpace& ws, const TSceneRect& view);
  void PlaceEdges(const TSceneRect& view);
  void PlaceVertices(const TSceneRect& view);
  void DrawEdges() const;
  void DrawVertices(const TDrawContext& dc) const;
  void DrawSelectionMarks() const;
  TEdgeGroup& GroupOf(bool triangles, float width, std::uint16_t style);

  TFrameInputs inputs_;
  std::vector<float> scene_;  ///< x, y per vertex slot
  std::vector<TEdgeItem> edges_;
  std::vector<TEdgeGroup> groups_;
  std::int64_t builds_ = 0;
  bool ordered_ = true;  ///< edges lie nearer the earlier they come, so groups may mix them
  std::vector<TVertexItem> vertices_;
  std::vector<float> glyphWidths_;
  TQuads labels_, icons_;
  std::vector<float> marks_;
};

}  // namespace kavrino
