#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/graph.h"
#include "ui/keys.h"
#include "ui/types.h"

namespace kavrino {

class TWorkSpace;

/// What the view's context menu shows for the vertex it is about (its index is the menu's
/// Tag): the one-object items ("Mark", checked when the vertex is marked, "Expand...",
/// "Property") or the several-objects items ("Mark selected", "Unmark selected",
/// "Expand...").
struct TViewMenuState {
  std::int32_t Tag = 0;
  bool Mark = false, MarkChecked = false, MarkSelected = false, UnMarkSelected = false,
       Expand = false, Property = false;
  bool operator==(const TViewMenuState&) const = default;
};

/// The window behind a gesture: picking, drawing, the scroll bars, the cursor, the side
/// tree's selection and the context menu. The main window fills it; tests record it.
class TViewGestureHost {
 public:
  virtual ~TViewGestureHost() = default;
  /// The vertex drawn at a window point of the view; null on empty space.
  virtual TVertex VertexAt(int x, int y) = 0;
  /// Adds the vertices drawn inside the window rectangle to the selection.
  virtual void SelectInRect(int x1, int y1, int x2, int y2) = 0;
  /// "Show connections" is checked.
  virtual bool ShowConnections() const = 0;
  virtual void Redraw() = 0;
  /// The four-way move cursor while panning, else the default one.
  virtual void SetPanCursor(bool panning) = 0;
  /// Puts the scroll bars at horizontal -x and vertical y (each clamped to its range) and
  /// moves the view there.
  virtual void SetScrollPositions(double x, double y) = 0;
  /// The scroll bars and the zoom box follow the view, without refitting it.
  virtual void RefreshViewControls() = 0;
  virtual void ClearTreeSelection() = 0;
  virtual void SelectTreeNode(TVertex v) = 0;
  virtual void UnselectTreeNode(TVertex v) = 0;
  virtual void SelectOnlyTreeNode(TVertex v) = 0;
  virtual void SyncTreeSelection() = 0;
  /// Opens the context menu at a window point of the view.
  virtual void OpenMenu(const TViewMenuState& menu, int x, int y) = 0;
};

/// The gesture under way in the view; at most one at a time.
enum class TGesture { Idle, Selecting, Dragging, Panning };

/// The gestures of the network view on the current workspace (CurrentWorkSpace): picking
/// and shift-toggling vertices, the rubber band, dragging the selection, panning with the
/// right button, wheel zoom and the context menu decided at the right button's release.
/// Points are window pixels of the view, y down. UI thread only.
class TViewGesture {
 public:
  explicit TViewGesture(TViewGestureHost& host) : host_(host) {}

  /// A press; shift may carry ssDouble for the second press of a double click. Ignored
  /// without a graph.
  void MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y);
  void MouseMove(int x, int y);
  /// A release: the right button opens the context menu of the vertex it was pressed on;
  /// every release ends the gesture. A press while a gesture runs ends that gesture first.
  void MouseUp(ui::TMouseButton button, int x, int y);
  /// The pointer left the view: ends panning only.
  void MouseLeave();
  /// Ends the current gesture; a rubber band selects what it covers.
  void EndMouseAction();
  /// One wheel notch: zoom up or down by 0.1 (never below 0.1) about the view's centre.
  void Wheel(bool up);

  TGesture State() const { return state_; }
  /// x1, y1: where the last button went down, then the last pointer position of a drag or
  /// pan; x2, y2: the moving corner of the rubber band.
  std::int32_t X1() const { return x1_; }
  std::int32_t Y1() const { return y1_; }
  std::int32_t X2() const { return x2_; }
  std::int32_t Y2() const { return y2_; }
  /// The index of the vertex last pressed with the right button.
  std::int32_t MenuTag() const { return menuTag_; }

 private:
  void LeftDown(TVertex v, ui::TShiftState shift, int x, int y);
  void SelectOnly(TVertex v);
  void ToggleSelection(TVertex v);
  void DragBy(int x, int y);
  void OpenMenu(int x, int y);

  TViewGestureHost& host_;
  TGesture state_ = TGesture::Idle;
  std::int32_t x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  std::int32_t menuTag_ = 0;
  /// The last press was the right button on the vertex menuTag_ names.
  bool menuPending_ = false;
};

/// The menu state for a right click on v with the workspace's selection as it is then: the
/// one-object items when nothing or only v is selected (an interaction vertex shows only
/// "Property"), else the several-objects items.
TViewMenuState ViewMenuFor(const TWorkSpace& ws, TVertex v);

/// What a key pressed in the view runs.
enum class TViewKeyCommand { None, AddObjects, HideSelected };
/// Insert adds objects and Delete hides the selection, only without Shift, Ctrl and Alt;
/// other modifiers (NumLock, CapsLock, buttons) do not matter.
TViewKeyCommand ViewKeyCommand(ui::TKey key, ui::TShiftState shift);

/// The zoom factor a zoom-box text asks for: "," read as ".", one trailing "%" dropped, the
/// rest a finite real in per cent ("150", "150%" and "1,5e2" give 1.5); none when it does
/// not read.
std::optional<double> ZoomFromText(std::string text);

}  // namespace kavrino
