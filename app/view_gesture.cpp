/*
 * Turns mouse presses, moves, releases and wheel notches into selecting, dragging, panning and
 * zooming on the current workspace. A press picks a vertex through the host and sets state_, moves
 * act by that state, and EndMouseAction returns it to Idle. A right press on a vertex starts no
 * gesture but keeps the vertex's index until the release opens the menu. The functions at the end
 * decide the menu items, key commands and zoom factor without touching a gesture.
 */
#include "app/view_gesture.h"

#include <algorithm>

#include "files/number_text.h"
#include "model/common_variables.h"
#include "model/workspace.h"
#include "view/edge_selection.h"
#include "view/view_transform.h"

namespace kavrino {

using namespace ui;

namespace {

bool IsSelected(TVertex v) {
  return v->Prop->Selected != 0;
}

TWorkSpace* GraphWorkSpace() {
  return CurrentWorkSpace() && CurrentWorkSpace()->Graph ? CurrentWorkSpace() : nullptr;
}

// Widens [low, high] to hold value; true when it had to.
bool Grow(double value, double& low, double& high) {
  if (value < low) {
    low = value;
    return true;
  }
  if (value > high) {
    high = value;
    return true;
  }
  return false;
}

}  // namespace

void TViewGesture::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (!GraphWorkSpace()) return;
  // A second button ends the gesture of the first.
  if (state_ != TGesture::Idle) EndMouseAction();
  menuPending_ = false;
  const TVertex v = host_.VertexAt(x, y);
  x1_ = x;
  y1_ = y;
  if (button == TMouseButton::Right) {
    if (v) {
      // The index is kept instead of the vertex, and OpenMenu checks it against the graph as it is
      // at the release.
      menuTag_ = v->Index;
      menuPending_ = true;
    } else {
      host_.SetPanCursor(true);
      state_ = TGesture::Panning;
    }
  } else if (button == TMouseButton::Left) {
    if (!(shift & ssDouble)) {
      LeftDown(v, shift, x, y);
    } else if (v) {
      SelectOnly(v);
      host_.Redraw();
    }
  }
}

void TViewGesture::LeftDown(TVertex v, TShiftState shift, int x, int y) {
  TWorkSpace& ws = *CurrentWorkSpace();
  if (!v) {
    // With Shift the old selection stays and the rubber band adds to it.
    if (!(shift & ssShift)) {
      if (host_.ShowConnections()) ClearEdgeSelection();
      ws.ClearSelection();
      host_.ClearTreeSelection();
    }
    // The band starts with no size, so the redraw below does not show the corner of an earlier
    // one.
    x2_ = x;
    y2_ = y;
    state_ = TGesture::Selecting;
  } else if (shift & ssShift) {
    ToggleSelection(v);
  } else {
    // A vertex already selected keeps the whole selection, so that it can be dragged together.
    if (!IsSelected(v)) SelectOnly(v);
    state_ = TGesture::Dragging;
    if (host_.ShowConnections()) {
      ClearEdgeSelection();
      SelectVertexEdges(v);
    }
  }
  host_.Redraw();
}

void TViewGesture::SelectOnly(TVertex v) {
  CurrentWorkSpace()->ClearSelection();
  CurrentWorkSpace()->SelectVertex(v);
  host_.SelectOnlyTreeNode(v);
}

void TViewGesture::ToggleSelection(TVertex v) {
  if (IsSelected(v)) {
    CurrentWorkSpace()->UnselectVertex(v);
    host_.UnselectTreeNode(v);
  } else {
    CurrentWorkSpace()->SelectVertex(v);
    host_.SelectTreeNode(v);
  }
}

void TViewGesture::MouseMove(int x, int y) {
  switch (state_) {
    case TGesture::Panning:
      // A scroll position is the offset times the zoom: at zoom 2 and X offset 10, a move of 5
      // pixels right asks for 25, which is an offset of 12.5.
      host_.SetScrollPositions(GetZoom() * GetOffsetX() + (x - x1_),
                               GetZoom() * GetOffsetY() + (y1_ - y));
      break;
    case TGesture::Selecting:
      x2_ = x;
      y2_ = y;
      break;
    case TGesture::Dragging:
      DragBy(x, y);
      break;
    case TGesture::Idle:
      return;
  }
  // Pans and drags apply the distance since the last move, so their start point follows the
  // pointer; a rubber band keeps its first corner.
  if (state_ != TGesture::Selecting) {
    x1_ = x;
    y1_ = y;
  }
  host_.Redraw();
}

// The scales stay as they are; the bounds only grow, so the scroll range never shrinks.
void TViewGesture::DragBy(int x, int y) {
  TWorkSpace* ws = GraphWorkSpace();
  if (!ws) return;
  // Window y runs down and graph y up, hence the swapped order for y.
  const auto [dx, dy] = UnscaleVector(x - x1_, y1_ - y);
  bool grown = false;
  for (std::int32_t i = 0; i < ws->SelectedCount(); ++i) {
    TVertexProperty& p = *ws->SelectedVertices()[std::size_t(i)]->Prop;
    p.X += dx;
    p.Y += dy;
    // Grow stands before the || because it must run for each vertex; the other way round, the
    // first growth would stop later ones from widening the bounds.
    grown = Grow(p.X, ws->MinX, ws->MaxX) || grown;
    grown = Grow(p.Y, ws->MinY, ws->MaxY) || grown;
  }
  if (grown) host_.RefreshViewControls();
}

void TViewGesture::MouseUp(TMouseButton button, int x, int y) {
  // Only the release of a right press on a vertex opens the menu, never a stale one.
  if (button == TMouseButton::Right && menuPending_ && state_ != TGesture::Panning &&
      GraphWorkSpace())
    OpenMenu(x, y);
  menuPending_ = false;
  EndMouseAction();
}

void TViewGesture::OpenMenu(int x, int y) {
  TWorkSpace& ws = *CurrentWorkSpace();
  if (menuTag_ < 0 || menuTag_ >= ws.Graph->VertexCount()) return;
  const TVertex v = ws.Graph->GetVertex(menuTag_);
  if (!IsSelected(v)) {
    SelectOnly(v);
    host_.Redraw();
  }
  host_.OpenMenu(ViewMenuFor(ws, v), x, y);
}

void TViewGesture::MouseLeave() {
  if (state_ == TGesture::Panning) EndMouseAction();
}

void TViewGesture::EndMouseAction() {
  const TGesture ended = state_;
  // The state is reset before the host is called, so the last redraw no longer finds a rubber band
  // to draw.
  state_ = TGesture::Idle;
  if (ended == TGesture::Panning) {
    host_.SetPanCursor(false);
  } else if (ended == TGesture::Selecting) {
    host_.SelectInRect(x1_, y1_, x2_, y2_);
    host_.SyncTreeSelection();
    host_.Redraw();
  }
}

void TViewGesture::Wheel(bool up) {
  SetZoom(GetZoom() + (up ? 0.1 : -0.1));
  host_.RefreshViewControls();
  host_.Redraw();
}

TViewMenuState ViewMenuFor(const TWorkSpace& ws, TVertex v) {
  TViewMenuState m;
  m.Tag = v->Index;
  const std::int32_t n = ws.SelectedCount();
  if (n == 0 || (n == 1 && IsSelected(v))) {
    const bool object = !IsInteraction(v);
    m.Mark = object;
    m.MarkChecked = v->Prop->Marked;
    m.Expand = object;
    m.Property = true;
  } else {
    m.MarkSelected = true;
    m.UnMarkSelected = true;
    m.Expand = true;
  }
  return m;
}

TViewKeyCommand ViewKeyCommand(TKey key, TShiftState shift) {
  if (shift & (ssShift | ssCtrl | ssAlt)) return TViewKeyCommand::None;
  if (key == vk::Insert) return TViewKeyCommand::AddObjects;
  if (key == vk::Delete) return TViewKeyCommand::HideSelected;
  return TViewKeyCommand::None;
}

std::optional<double> ZoomFromText(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  if (!text.empty() && text.back() == '%') text.pop_back();
  double percent = 0;
  if (!ParseDouble(text, percent)) return std::nullopt;
  // The range is not checked here: "0%" gives 0.
  return percent / 100;
}

}  // namespace kavrino
