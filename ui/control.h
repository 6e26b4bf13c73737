#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ui/component.h"
#include "ui/font.h"
#include "ui/peer.h"
#include "ui/types.h"

namespace kavrino::ui {

class TControl;
class TWinControl;

/// A drag from source is over sender at p (sender's coordinates): set accept to take a drop.
using TDragOverEvent =
    std::function<void(TComponent& sender, TControl& source, TPoint p, bool& accept)>;
/// A drag from source was dropped on sender at p.
using TDragDropEvent = std::function<void(TComponent& sender, TControl& source, TPoint p)>;

/// A visible component: bounds in its parent's client area, alignment, visibility,
/// enabled state, caption, hint, font, colour and cursor. The peer, when the backend has one,
/// is made by the concrete class's constructor and freed with the control.
class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  int Left() const { return bounds_.Left; }
  int Top() const { return bounds_.Top; }
  int Width() const { return bounds_.Width; }
  int Height() const { return bounds_.Height; }
  const TRect& BoundsRect() const { return bounds_; }
  /// Moves and sizes the control in its parent's client coordinates; sizes below 0 become 0.
  void SetBounds(int left, int top, int width, int height);
  void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
  void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
  void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
  void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  TAnchors Anchors() const { return anchors_; }
  void SetAnchors(TAnchors anchors) { anchors_ = anchors; }
  /// Space kept around an aligned control, in pixels.
  int BorderSpacing() const { return borderSpacing_; }
  void SetBorderSpacing(int pixels);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  /// Visible with every parent up to its window.
  bool IsVisible() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled with every parent; a user can reach only such controls.
  bool IsEnabled() const;

  /// Caption or text, UTF-8.
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string_view hint);
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);

  TWinControl* Parent() const { return parent_; }
  /// Places the control inside parent (nullptr takes it out); the parent does not own it.
  void SetParent(TWinControl* parent);
  /// Screen position of a point in the control's own coordinates.
  TPoint ClientToScreen(TPoint p) const;
  /// Asks for a repaint of the control.
  void Invalidate();
  /// The size the widget set needs to show the caption whole; 0 x 0 without a native side.
  TSize PreferredSize() const;

  /// Runs after every change of the size.
  TNotifyEvent OnResize;
  /// A control takes a drop only when OnDragOver accepts it (accept starts false); then
  /// OnDragDrop runs. The widget sets deliver drags to tree views.
  TDragOverEvent OnDragOver;
  TDragDropEvent OnDragDrop;

  /// Entries of native drag events: whether a drop from source at p would be taken, and
  /// the drop, which runs OnDragDrop only when it would.
  bool NativeDragOver(TControl& source, TPoint p);
  void NativeDragDrop(TControl& source, TPoint p);

  TControlPeer* Peer() const { return peer_.get(); }

  /// Brackets a native event of this control (NativeCall does it): meanwhile, and until
  /// they are applied after the event, changes of the control's own content reach the peer
  /// late, in one go.
  void BeginNativeEvent() { ++nativeDepth_; }
  void EndNativeEvent();
  /// Points at the control while it lives and at nullptr afterwards.
  std::shared_ptr<TControl* const> Handle() const { return self_; }

 protected:
  void AttachPeer(std::unique_ptr<TControlPeer> peer);
  /// Tells the peer what changed, now or, during the control's own native event, after it.
  void Changed(TChange what);
  /// Called after the size changed, before OnResize.
  virtual void Resized() {}
  /// Called after Caption changed.
  virtual void CaptionChanged() {}
  /// Called before a hidden control shows (a window takes its place then).
  virtual void BeforeShow() {}
  /// Called after Visible changed.
  virtual void VisibleChanged() {}
  /// Sets the initial visibility without telling anyone (windows start hidden).
  void InitVisible(bool visible) { visible_ = visible; }
  /// Sets the caption without telling the peer (the native side already has it).
  void StoreCaption(std::string_view caption) { caption_ = caption; }
  /// Sets the bounds without telling the peer (the native side already has them).
  void StoreBounds(const TRect& bounds);

 private:
  friend class TWinControl;
  void ApplyHeldChanges();

  std::unique_ptr<TControlPeer> peer_;
  int nativeDepth_ = 0;
  unsigned heldChanges_ = 0;  // bits of TChange
  bool applyQueued_ = false;
  /// Points at the control while it lives; a queued apply finds nullptr after it is freed.
  std::shared_ptr<TControl*> self_ = std::make_shared<TControl*>(this);
  TWinControl* parent_ = nullptr;
  TRect bounds_;
  TAlign align_ = TAlign::None;
  TAnchors anchors_ = akLeft | akTop;
  int borderSpacing_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  std::string caption_;
  std::string hint_;
  TFont font_;
  TColor color_ = clDefault;
  TCursor cursor_ = TCursor::Default;
};

}  // namespace kavrino::ui
