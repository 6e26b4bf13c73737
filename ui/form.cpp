/*
 * Takes a window from showing to closing and lists it in Forms from its constructor to its
 * destructor. BeforeShow places the form, and VisibleChanged makes it the main form if there is
 * none yet. ShowModal runs its own message loop until modalResult_ is set, as Close does, while
 * Close hides an ordinary form itself. Moves and resizes from the native side only update the
 * stored bounds.
 */
#include "ui/form.h"

#include "ui/application.h"
#include "ui/backend.h"
#include "ui/caption_fit.h"
#include "ui/menu.h"

namespace kavrino::ui {

namespace {
// Never freed: forms that the application frees at exit still find it.
std::vector<TForm*>& Forms() {
  static auto* forms = new std::vector<TForm*>;
  return *forms;
}

// Searches depth first below parent, not parent itself, and answers null when nothing there has
// the focus.
const TWinControl* FocusedIn(const TWinControl& parent) {
  for (int i = 0; i < parent.ControlCount(); ++i) {
    const auto* child = dynamic_cast<const TWinControl*>(parent.Controls(i));
    if (!child) continue;
    if (child->Focused()) return child;
    if (const TWinControl* found = FocusedIn(*child)) return found;
  }
  return nullptr;
}
}  // namespace

TForm::TForm(TComponent* owner) : TWinControl(owner) {
  InitVisible(false);
  AttachPeer(Application().Backend().MakePeer(*this));
  Forms().push_back(this);
}

TForm::~TForm() {
  std::erase(Forms(), this);
  // Frees the owned components while this is still a whole TForm; the base destructor runs after
  // the form's own members are gone.
  DestroyComponents();
  if (Application().MainForm() == this) Application().SetMainForm(nullptr);
}

const std::vector<TForm*>& TForm::All() {
  return Forms();
}

void TForm::SetBorderStyle(TBorderStyle style) {
  borderStyle_ = style;
  Changed(TChange::Style);
}

void TForm::SetStayOnTop(bool on) {
  stayOnTop_ = on;
  Changed(TChange::Style);
}

void TForm::SetMenu(TMainMenu* menu) {
  menu_ = menu;
  Changed(TChange::Items);
}

TModalResult TForm::ShowModal() {
  modalResult_ = TModalResult::None;
  modal_ = true;
  Changed(TChange::Style);
  Show();
  // A result still at None after the loop means the application ended before one was chosen.
  while (modalResult_ == TModalResult::None && !Application().Terminated())
    Application().HandleMessage();
  modal_ = false;
  Hide();
  Changed(TChange::Style);
  return modalResult_;
}

void TForm::Close() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(*this, canClose);
  if (!canClose) return;
  TCloseAction action = TCloseAction::Hide;
  if (OnClose) OnClose(*this, action);
  if (action == TCloseAction::None) return;
  if (modal_) {
    // Only ends the loop in ShowModal, which then hides the form; a result already chosen is kept,
    // and the form is not released even for Free.
    if (modalResult_ == TModalResult::None) modalResult_ = TModalResult::Cancel;
    return;
  }
  Hide();
  if (Application().MainForm() == this) Application().Terminate();
  if (action == TCloseAction::Free) Release();
}

void TForm::Release() {
  Application().ReleaseComponent(this);
}

void TForm::KeepCaptionWhole(TControl& control) {
  // The width before fitting is stored, so that each TextsChanged fits from it and not from the
  // last result.
  keptWhole_.emplace_back(&control, control.Width());
  FitCaptionWidth(control, control.Width());
}

void TForm::KeepRowWhole(TCaptionRow& row) {
  keptRows_.push_back(&row);
  row.Arrange();
}

void TForm::KeepColumnWhole(TCaptionColumn& column) {
  keptColumns_.push_back(&column);
  column.Arrange();
}

void TForm::TextsChanged() {
  for (auto [control, width] : keptWhole_)
    FitCaptionWidth(*control, width);
  for (TCaptionRow* row : keptRows_)
    row->Arrange();
  for (TCaptionColumn* column : keptColumns_)
    column->Arrange();
}

void TForm::BringToFront() {
  if (Peer()) Peer()->SetFocus();
}

// Before the native window shows, so that it appears where it belongs at once; at every
// showing, since the main window may have moved since the last.
void TForm::BeforeShow() {
  TRect area{0, 0, 0, 0};
  if (position_ == TPosition::ScreenCenter) {
    TSize screen = Application().Backend().ScreenSize();
    area = {0, 0, screen.Width, screen.Height};
  } else if (position_ == TPosition::MainFormCenter) {
    TForm* main = Application().MainForm();
    if (main && main != this) area = main->BoundsRect();
  }
  // No area means no move. A 900 by 600 form on a 1920 by 1080 screen goes to 510, 240.
  if (area.Width > 0)
    SetBounds(area.Left + (area.Width - Width()) / 2, area.Top + (area.Height - Height()) / 2,
              Width(), Height());
}

void TForm::VisibleChanged() {
  if (Visible()) {
    if (!Application().MainForm()) Application().SetMainForm(this);
    if (OnShow) OnShow(*this);
  } else if (OnHide) {
    OnHide(*this);
  }
}

void TForm::NativeResized(int clientWidth, int clientHeight) {
  StoreBounds({Left(), Top(), clientWidth, clientHeight});
}

void TForm::NativeMoved(int left, int top) {
  StoreBounds({left, top, Width(), Height()});
}

bool TForm::NativeKeyDown(TKey key, TShiftState shift) {
  const TWinControl* focused = FocusedIn(*this);
  // Keys that edit text go to a focused text box even when a menu item has the same short cut.
  const bool forText = focused && focused->EditsText() && IsTextEditingKey(key, shift);
  if (menu_ && IsEnabled() && !forText) {
    if (TMenuItem* item = menu_->FindShortCut({key, shift})) {
      item->Click();
      return true;
    }
  }
  return TWinControl::NativeKeyDown(key, shift);
}

TForm* GetParentForm(const TControl* control) {
  // Null passes through and gives null, as does a topmost parent that is no form.
  while (control && control->Parent())
    control = control->Parent();
  return dynamic_cast<TForm*>(const_cast<TControl*>(control));
}

}  // namespace kavrino::ui
