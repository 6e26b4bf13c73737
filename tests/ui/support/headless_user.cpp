// The user of the headless backend: native entries called directly.

#include "tests/ui/support/user.h"
#include "ui/application.h"
#include "ui/headless_backend.h"
#include "ui/open_dialog.h"

namespace kavrino::ui::testing {

namespace {

THeadlessBackend& Headless() {
  return dynamic_cast<THeadlessBackend&>(Application().Backend());
}

class HeadlessUser : public TUser {
 public:
  bool Real() const override { return false; }
  void Show(TForm& form) override {
    form.Show();
    form.SetFocus();
  }
  void ClickButton(TButton& button) override { button.Click(); }
  void ClickCheckBox(TCheckBox& box) override { box.NativeToggled(!box.Checked()); }
  void StepScrollBar(TScrollBar& bar, bool forward) override {
    bar.NativePositionChanged(bar.Position() + (forward ? bar.SmallChange() : -bar.SmallChange()));
  }
  void SelectTab(TCustomTabControl& tabs, int index) override { tabs.NativeSelect(index); }
  void ChooseMenuItem(TPopupMenu& menu, int index, TPoint screen) override {
    menu.Popup(screen.X, screen.Y);
    menu.Items()->Items(index)->Click();
    menu.Close();
  }
  void PressKey(TForm& form, TKey key, TShiftState shift) override {
    if (form.NativeKeyDown(key, shift)) return;
    for (int i = 0; i < form.ComponentCount(); ++i)
      if (auto* c = dynamic_cast<TWinControl*>(form.Components(i)); c && c->Focused())
        c->NativeKeyDown(key, shift);
  }
  void Type(TEdit& edit, const std::string& text) override {
    edit.SetFocus();
    edit.NativeTextChanged(edit.Text() + text);
  }
  void ExpandFirstNode(TTreeView& tree) override { tree.NativeExpand(*tree.Items(0)); }
  void ClickExpander(TTreeView& tree, TTreeNode& node) override {
    node.Expanded() ? tree.NativeCollapse(node) : tree.NativeExpand(node);
  }
  void ClickGridRow(TStringGrid& grid, int row) override { grid.NativeSelectCell(0, row); }
  void ClickTreeNode(TTreeView& tree, TTreeNode& node, TShiftState shift) override {
    // A plain click leaves the node alone selected; with Ctrl it toggles the node.
    std::vector<TTreeNode*> selected, unselected;
    if ((shift & ssCtrl) && tree.MultiSelect() && node.Selected()) {
      unselected.push_back(&node);
    } else {
      if (!(shift & ssCtrl) || !tree.MultiSelect())
        for (TTreeNode* other : tree.Selections())
          if (other != &node) unselected.push_back(other);
      if (!node.Selected()) selected.push_back(&node);
    }
    tree.NativeSelectionChanged(selected, unselected);
  }
  void DoubleClickGridRow(TStringGrid& grid, int row) override {
    ClickGridRow(grid, row);
    grid.NativeDblClick();
  }
  void DoubleClickTreeNode(TTreeView& tree, TTreeNode& node) override {
    ClickTreeNode(tree, node, 0);
    tree.NativeDblClick();
  }
  void RightClickTreeNode(TTreeView& tree, TTreeNode& node) override {
    TRect r = tree.NodeRect(node);
    tree.NativeContextPopup(&node, tree.ClientToScreen({r.Left + 4, r.Top + r.Height / 2}));
  }
  void DragSplitter(TSplitter& splitter, int pixels) override { splitter.NativeMoveBy(pixels); }
  void ClickPage(THtmlView& view, TPoint p) override { view.NativeClick(p); }
  void AnswerFileDialog(const std::string&, const std::string& name) override {
    Headless().OnDialog = [name](TCommonDialog& d) {
      auto& file = static_cast<TOpenDialog&>(d);
      file.NativeAccept(file.InitialDir() + "/" + name, file.FilterIndex());
      Headless().OnDialog = nullptr;
      return true;
    };
  }
  void CancelFileDialog(const std::string&) override { Headless().OnDialog = nullptr; }
  void AnswerMessageBox(const std::string&, TKey key) override {
    Headless().OnMessage = [key](const TMessageRequest& r) {
      Headless().OnMessage = nullptr;
      return key == vk::Return ? r.Default : TModalResult::Cancel;
    };
  }
  void DoubleClick(TGLSurface& s, TPoint p) override {
    s.NativeMouseDown(TMouseButton::Left, ssLeft, p.X, p.Y);
    s.NativeMouseUp(TMouseButton::Left, ssLeft, p.X, p.Y);
    s.NativeMouseDown(TMouseButton::Left, ssLeft | ssDouble, p.X, p.Y);
    s.NativeMouseUp(TMouseButton::Left, ssLeft, p.X, p.Y);
  }
  void Press(TGLSurface& s, TPoint p) override {
    s.NativeMouseEnter();
    s.NativeMouseDown(TMouseButton::Left, ssLeft, p.X, p.Y);
    held_ = true;
  }
  void MoveTo(TGLSurface& s, TPoint p) override {
    // A toolkit keeps reporting motion to the surface while a button is held there.
    bool inside = TRect{0, 0, s.Width(), s.Height()}.Contains(p);
    if (held_ || inside)
      s.NativeMouseMove(held_ ? ssLeft : 0, p.X, p.Y);
    else
      s.NativeMouseLeave();
  }
  void Release(TGLSurface& s, TPoint p) override {
    held_ = false;
    s.NativeMouseUp(TMouseButton::Left, 0, p.X, p.Y);
  }

 private:
  bool held_ = false;
};

}  // namespace

TUser& User() {
  static HeadlessUser user;
  return user;
}

}  // namespace kavrino::ui::testing
