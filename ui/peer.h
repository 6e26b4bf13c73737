#pragma once

#include "ui/types.h"

namespace kavrino::ui {

/// What changed in a component, so that its peer copies that part of the state.
enum class TChange {
  Bounds,
  Visible,
  Enabled,
  Text,
  Hint,
  Font,
  Color,
  Cursor,
  Parent,
  Items,  // the list of items, tabs, columns, cells or nodes
  State,  // the current value: checked, position, selection, index
  Range,  // limits and steps
  Style   // a presentation option (password mask, read-only, tab position, ...)
};

/// The native side of a component in one backend. It reads the component's state when told
/// what changed, blocking its own native handlers while it sets native values, and passes
/// native events to the component's Native... entries.
class TPeer {
 public:
  virtual ~TPeer() = default;
  virtual void Changed(TChange what) = 0;
};

/// The peer of a control: also focus, screen position and repainting.
class TControlPeer : public TPeer {
 public:
  virtual void SetFocus() {}
  virtual bool Focused() const { return false; }
  /// Screen position of a point given in the control's own coordinates.
  virtual TPoint ClientToScreen(TPoint p) const = 0;
  virtual void Invalidate() {}
  /// The size the native control asks for to show its caption whole; 0 x 0 when unknown.
  virtual TSize PreferredSize() const { return {}; }
};

}  // namespace kavrino::ui
