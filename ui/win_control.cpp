/*
 * Lays out child controls inside their parent and routes focus and key events to handlers. A size
 * change enters through Resized, which first shifts or stretches the anchored children by the
 * change in client size and then docks the aligned ones in what is a fresh client rectangle. Focus
 * belongs to the peer when there is one; otherwise the file-wide headlessFocus holds it, and
 * NativeFocus updates it before calling the handlers.
 */
#include "ui/win_control.h"

#include <algorithm>

namespace kavrino::ui {

namespace {
// The control that has the keyboard focus when no backend tracks it.
TWinControl* headlessFocus = nullptr;
}  // namespace

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  DestroyComponents();
  // SetParent(nullptr) has to take the child out of children_, or this loop would not end.
  while (!children_.empty())
    children_.back()->SetParent(nullptr);
  if (headlessFocus == this) headlessFocus = nullptr;
}

void TWinControl::AddChild(TControl* child) {
  children_.push_back(child);
  ChildChanged();
}

void TWinControl::RemoveChild(TControl* child) {
  std::erase(children_, child);
  // Only an aligned child took room from its siblings, so removing another kind leaves the layout
  // as it is.
  if (child->Align() != TAlign::None) AlignControls();
  ChildChanged();
}

void TWinControl::AlignControls() {
  TRect client = ClientRect();
  TRect r{0, 0, client.Width, client.Height};
  static constexpr TAlign kOrder[] = {TAlign::Top, TAlign::Bottom, TAlign::Left, TAlign::Right,
                                      TAlign::Client};
  // Children are laid out from a copy: SetBounds of an aligned child comes back here.
  std::vector<TControl*> children = children_;
  std::vector<std::pair<TControl*, TRect>> placed;
  for (TAlign kind : kOrder) {
    for (TControl* c : children) {
      if (c->Align() != kind || !c->Visible()) continue;
      int s = c->BorderSpacing();
      int w = c->Width(), h = c->Height();
      TRect b;
      switch (kind) {
        case TAlign::Top:
          // With a 100 by 80 client, a top child of height 20 and spacing 2 gets {2, 2, 96, 20},
          // and r becomes {0, 24, 100, 56} for the next child.
          b = {r.Left + s, r.Top + s, r.Width - 2 * s, h};
          r.Top += h + 2 * s;
          r.Height -= h + 2 * s;
          break;
        case TAlign::Bottom:
          b = {r.Left + s, r.Bottom() - s - h, r.Width - 2 * s, h};
          r.Height -= h + 2 * s;
          break;
        case TAlign::Left:
          b = {r.Left + s, r.Top + s, w, r.Height - 2 * s};
          r.Left += w + 2 * s;
          r.Width -= w + 2 * s;
          break;
        case TAlign::Right:
          b = {r.Right() - s - w, r.Top + s, w, r.Height - 2 * s};
          r.Width -= w + 2 * s;
          break;
        default:
          // r is not reduced here, so several client children share the same area.
          b = {r.Left + s, r.Top + s, r.Width - 2 * s, r.Height - 2 * s};
          break;
      }
      r.Width = std::max(r.Width, 0);
      r.Height = std::max(r.Height, 0);
      placed.emplace_back(c, b);
    }
  }
  for (auto& [c, b] : placed) {
    // Spacing can exceed the room left: width 3 with spacing 2 gives -1, which becomes 0.
    TRect clamped{b.Left, b.Top, std::max(b.Width, 0), std::max(b.Height, 0)};
    if (clamped == c->BoundsRect()) continue;
    TAlign keep = c->align_;
    c->align_ = TAlign::None;  // so that the child's own SetBounds does not realign us
    c->SetBounds(clamped.Left, clamped.Top, clamped.Width, clamped.Height);
    c->align_ = keep;
  }
}

void TWinControl::MoveAnchoredChildren(TSize oldClient, TSize newClient) {
  int dx = newClient.Width - oldClient.Width, dy = newClient.Height - oldClient.Height;
  // An old size of 0 by 0 counts as no earlier layout, so the first real size moves nothing.
  if ((dx == 0 && dy == 0) || oldClient == TSize{}) return;
  for (TControl* c : std::vector<TControl*>(children_)) {
    if (c->Align() != TAlign::None) continue;
    TRect b = c->BoundsRect();
    TAnchors a = c->Anchors();
    // When the client grows from 200 to 250, a child at 10 with width 80 widens to 130 if anchored
    // on both sides, or moves to 60 if anchored right only.
    if (a & akRight) (a & akLeft) ? b.Width += dx : b.Left += dx;
    if (a & akBottom) (a & akTop) ? b.Height += dy : b.Top += dy;
    c->SetBounds(b.Left, b.Top, b.Width, b.Height);
  }
}

void TWinControl::Resized() {
  TRect client = ClientRect();
  TSize now{client.Width, client.Height};
  MoveAnchoredChildren(lastClient_, now);
  lastClient_ = now;
  AlignControls();
}

void TWinControl::SetFocus() {
  if (Peer()) {
    Peer()->SetFocus();
    return;
  }
  if (headlessFocus == this) return;
  if (headlessFocus) headlessFocus->NativeFocus(false);
  NativeFocus(true);
}

bool TWinControl::Focused() const {
  return Peer() ? Peer()->Focused() : headlessFocus == this;
}

bool TWinControl::NativeKeyDown(TKey key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(*this, key, shift);
  return key == 0;
}

bool TWinControl::NativeKeyPress(char key) {
  if (OnKeyPress) OnKeyPress(*this, key);
  return key == 0;
}

void TWinControl::NativeFocus(bool entered) {
  // A leaving control clears the focus only if it still holds it.
  if (!Peer()) headlessFocus = entered ? this : (headlessFocus == this ? nullptr : headlessFocus);
  if (entered && OnEnter) OnEnter(*this);
  if (!entered && OnExit) OnExit(*this);
}

}  // namespace kavrino::ui
