#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "ui/win_control.h"

namespace kavrino::ui {

class TCaptionColumn;
class TCaptionRow;
class TMainMenu;

enum class TPosition { Designed, ScreenCenter, MainFormCenter };
enum class TBorderStyle { Sizeable, Dialog, None, ToolWindow };
enum class TCloseAction { None, Hide, Free };

using TCloseEvent = std::function<void(TComponent& sender, TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(TComponent& sender, bool& canClose)>;

/// A top-level window. Left and Top are its screen position; Width and Height its client
/// area, below the menu bar. Forms start hidden; one centred on the screen or the main window
/// is centred there again before every showing. Shown modally, the form runs the event loop
/// until its ModalResult is set (a button with a modal result does that) or it is closed
/// (which answers Cancel). Closing the main form ends the application's loop.
class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* owner);
  ~TForm() override;

  /// Every form that exists, oldest first; UI thread only. Lets a test find the dialog
  /// that a handler shows by its caption.
  static const std::vector<TForm*>& All();

  /// Height of the menu bar in every widget set, so that the client area starts at the
  /// same place in both builds.
  static constexpr int MenuBarHeight = 25;

  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);
  bool StayOnTop() const { return stayOnTop_; }
  void SetStayOnTop(bool on);
  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* menu);

  /// Shows the form modally and answers how it was closed.
  TModalResult ShowModal();
  bool Modal() const { return modal_; }
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }
  /// Asks OnCloseQuery, then OnClose, then hides, frees or keeps the form as it says.
  void Close();
  /// Frees the form after the current event.
  void Release();
  /// Brings the window to the front and gives it the keyboard focus.
  void BringToFront();
  /// Keeps the control, which lies on this form, at least as wide as its caption needs after
  /// every change of texts, and never narrower than it is now.
  void KeepCaptionWhole(TControl& control);
  /// Lays the row, whose controls lie on this form, out again now and after every change of
  /// texts; the row must live as long as the form.
  void KeepRowWhole(TCaptionRow& row);
  /// The same for a column of controls.
  void KeepColumnWhole(TCaptionColumn& column);
  /// Runs after the program wrote new texts into the window (another language): widens the
  /// controls kept whole; a window whose layout depends on its texts also lays itself out again.
  virtual void TextsChanged();

  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  /// Entries of native events: the close box, a new client size or position, and keys,
  /// which meet the menu's shortcuts first, unless a focused text field keeps them.
  void NativeClose() { Close(); }
  void NativeResized(int clientWidth, int clientHeight);
  void NativeMoved(int left, int top);
  bool NativeKeyDown(TKey key, TShiftState shift) override;

 protected:
  void BeforeShow() override;
  void VisibleChanged() override;

 private:
  TPosition position_ = TPosition::Designed;
  TBorderStyle borderStyle_ = TBorderStyle::Sizeable;
  bool stayOnTop_ = false;
  TMainMenu* menu_ = nullptr;
  std::vector<std::pair<TControl*, int>> keptWhole_;  // with the designed width
  std::vector<TCaptionRow*> keptRows_;
  std::vector<TCaptionColumn*> keptColumns_;
  bool modal_ = false;
  TModalResult modalResult_ = TModalResult::None;
};

/// The form a control sits in, or nullptr.
TForm* GetParentForm(const TControl* control);

}  // namespace kavrino::ui
