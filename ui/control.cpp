/*
 * Keeps a control's properties and passes changes on to its peer, its parent and its handlers.
 * Most setters store the new value, then call Changed, which tells the peer at once or holds
 * certain kinds while a native event runs. EndNativeEvent then posts ApplyHeldChanges to the
 * application, guarded by self_ in case the control is freed first. Changes to bounds, alignment
 * or visibility can also make the parent align its children again.
 */
#include "ui/control.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "ui/application.h"
#include "ui/win_control.h"

namespace kavrino::ui {

TControl::TControl(TComponent* owner) : TComponent(owner) {}

// Clearing the shared cell comes first, so Handle copies and a queued apply see nullptr from here
// on; the parent lets go before the peer is freed.
TControl::~TControl() {
  *self_ = nullptr;
  if (parent_) parent_->RemoveChild(this);
  peer_.reset();
}

void TControl::AttachPeer(std::unique_ptr<TControlPeer> peer) {
  peer_ = std::move(peer);
}

namespace {

unsigned Bit(TChange what) {
  return 1u << unsigned(what);
}

// What a native widget may not be told in the middle of its own signal: rebuilding its
// items, rows or pages, setting its value or selection, or making it anew for a style.
constexpr TChange kHeldKinds[] = {TChange::Text, TChange::Style, TChange::Range, TChange::Items,
                                  TChange::State};

bool Holdable(TChange what) {
  return std::find(std::begin(kHeldKinds), std::end(kHeldKinds), what) != std::end(kHeldKinds);
}

}  // namespace

void TControl::Changed(TChange what) {
  if (!peer_) return;
  // Once something is held, later changes of those kinds wait too, to keep their order.
  if (Holdable(what) && (nativeDepth_ > 0 || heldChanges_ != 0)) {
    // One bit per kind: three State changes during an event reach the peer as a single State call.
    heldChanges_ |= Bit(what);
    return;
  }
  peer_->Changed(what);
}

// Only the outermost end posts, and applyQueued_ keeps it to one post at a time.
void TControl::EndNativeEvent() {
  --nativeDepth_;
  if (nativeDepth_ > 0 || heldChanges_ == 0 || applyQueued_) return;
  applyQueued_ = true;
  // The widget set is still inside its emission when our handler returns: apply later.
  Application().Post([self = self_] {
    if (TControl* control = *self) control->ApplyHeldChanges();
  });
}

void TControl::ApplyHeldChanges() {
  // Cleared before the early return, or the enclosing event's end could not queue again.
  applyQueued_ = false;
  if (nativeDepth_ > 0) return;  // a modal loop inside the event; its end queues again
  // Emptied before the peer is called; otherwise a change made from there would be held with no
  // apply queued.
  unsigned held = std::exchange(heldChanges_, 0);
  // Sent in the array's order, so Items arrives before State whichever was changed first.
  for (TChange what : kHeldKinds)
    if ((held & Bit(what)) && peer_) peer_->Changed(what);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  TRect bounds{left, top, std::max(width, 0), std::max(height, 0)};
  if (bounds == bounds_) return;
  StoreBounds(bounds);
  Changed(TChange::Bounds);
}

void TControl::StoreBounds(const TRect& bounds) {
  // Must be worked out before bounds_ is overwritten; a mere move skips Resized and OnResize.
  bool resized = bounds.Width != bounds_.Width || bounds.Height != bounds_.Height;
  bounds_ = bounds;
  if (align_ != TAlign::None && parent_) parent_->AlignControls();
  if (parent_) parent_->ChildChanged();
  if (!resized) return;
  Resized();
  if (OnResize) OnResize(*this);
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  align_ = align;
  if (parent_) parent_->AlignControls();
}

void TControl::SetBorderSpacing(int pixels) {
  borderSpacing_ = pixels;
  if (align_ != TAlign::None && parent_) parent_->AlignControls();
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  // Runs while Visible is still false.
  if (visible) BeforeShow();
  visible_ = visible;
  Changed(TChange::Visible);
  if (align_ != TAlign::None && parent_) parent_->AlignControls();
  if (parent_) parent_->ChildChanged();
  VisibleChanged();
}

bool TControl::IsVisible() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Changed(TChange::Enabled);
}

bool TControl::IsEnabled() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->enabled_) return false;
  return true;
}

void TControl::SetCaption(std::string_view caption) {
  if (caption == caption_) return;
  caption_ = caption;
  Changed(TChange::Text);
  CaptionChanged();
}

void TControl::SetHint(std::string_view hint) {
  if (hint == hint_) return;
  hint_ = hint;
  Changed(TChange::Hint);
}

void TControl::SetFont(const TFont& font) {
  if (font == font_) return;
  font_ = font;
  Changed(TChange::Font);
}

void TControl::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  Changed(TChange::Color);
}

void TControl::SetCursor(TCursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  Changed(TChange::Cursor);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  // Leaves the old parent before parent_ changes, and joins the new one before the peer hears of
  // it.
  if (parent_) parent_->RemoveChild(this);
  parent_ = parent;
  if (parent_) parent_->AddChild(this);
  Changed(TChange::Parent);
  if (parent_ && align_ != TAlign::None) parent_->AlignControls();
}

TPoint TControl::ClientToScreen(TPoint p) const {
  if (peer_) return peer_->ClientToScreen(p);
  // Without a native side: the window's position plus the offsets of every parent.
  for (const TControl* c = this; c; c = c->parent_) {
    // Point 1, 1 in a control at 10, 20, with client offset 2, 24 and the window at 100, 50, gives
    // 113, 95.
    p.X += c->bounds_.Left;
    p.Y += c->bounds_.Top;
    if (c->parent_) {
      TRect client = c->parent_->ClientRect();
      p.X += client.Left;
      p.Y += client.Top;
    }
  }
  return p;
}

TSize TControl::PreferredSize() const {
  return peer_ ? peer_->PreferredSize() : TSize{};
}

void TControl::Invalidate() {
  if (peer_) peer_->Invalidate();
}

bool TControl::NativeDragOver(TControl& source, TPoint p) {
  bool accept = false;
  if (OnDragOver) OnDragOver(*this, source, p, accept);
  return accept;
}

void TControl::NativeDragDrop(TControl& source, TPoint p) {
  // Asks OnDragOver again at the drop point, so that handler runs here as well.
  if (NativeDragOver(source, p) && OnDragDrop) OnDragDrop(*this, source, p);
}

}  // namespace kavrino::ui
