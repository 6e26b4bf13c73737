#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "ui/control.h"
#include "ui/keys.h"

namespace kavrino::ui {

using TKeyEvent = std::function<void(TComponent& sender, TKey& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(TComponent& sender, char& key)>;

/// A control that can hold other controls and take the keyboard focus. It lays out its
/// aligned children (top, bottom, left, right, then client, each group in the order the
/// children were placed) and moves anchored ones when its client area changes size.
class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  int ControlCount() const { return int(children_.size()); }
  TControl* Controls(int i) const { return children_.at(std::size_t(i)); }
  /// The area children are placed in, in the control's own coordinates.
  virtual TRect ClientRect() const { return {0, 0, Width(), Height()}; }
  int ClientWidth() const { return ClientRect().Width; }
  int ClientHeight() const { return ClientRect().Height; }
  /// Places the aligned children again; runs by itself after every relevant change.
  void AlignControls();

  void SetFocus();
  bool Focused() const;
  /// True for a text field, which keeps the text-editing keys while it has the focus.
  virtual bool EditsText() const { return false; }

  /// Key events while the control has the focus. Setting key to 0 in OnKeyDown stops the
  /// key there.
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

  /// Entries of native events. The key entries answer whether the key was used up.
  virtual bool NativeKeyDown(TKey key, TShiftState shift);
  bool NativeKeyPress(char key);
  virtual void NativeFocus(bool entered);

 protected:
  void Resized() override;
  /// Runs after a child came, went, moved, was resized, shown or hidden.
  virtual void ChildChanged() {}

 private:
  friend class TControl;
  void AddChild(TControl* child);
  void RemoveChild(TControl* child);
  void MoveAnchoredChildren(TSize oldClient, TSize newClient);

  std::vector<TControl*> children_;
  TSize lastClient_;
};

/// A new control of owner, named, at r in parent.
template <typename T>
T* Put(TComponent* owner, TWinControl* parent, std::string_view name, TRect r) {
  T* control = New<T>(owner, name);
  control->SetBounds(r.Left, r.Top, r.Width, r.Height);
  control->SetParent(parent);
  return control;
}

/// The same, showing caption: a label, button, check box or group box.
template <typename T>
T* PutCaptioned(TComponent* owner, TWinControl* parent, std::string_view name,
                std::string_view caption, TRect r) {
  T* control = Put<T>(owner, parent, name, r);
  control->SetCaption(caption);
  return control;
}

}  // namespace kavrino::ui
