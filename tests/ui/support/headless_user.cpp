// The user of the headless backend: native entries called directly.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "tests/ui/support/menu_path.h"
#include "tests/ui/support/user.h"
#include "ui/application.h"
#include "ui/drag_drop.h"
#include "ui/headless_backend.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/native_call.h"
#include "ui/open_dialog.h"
#include "ui/paint_box.h"
#include "ui/recording_canvas.h"
#include "ui/scroll_box.h"
#include "ui/speed_button.h"

namespace kavrino::ui::testing {

namespace {

// The cast to a reference throws std::bad_cast when the application runs on another backend, so
// callers never have to test for null.
THeadlessBackend& Headless() {
  return dynamic_cast<THeadlessBackend&>(Application().Backend());
}

// The item at index among the shown items of a menu, as the keyboard counts them.
TMenuItem* ShownItem(TPopupMenu& menu, int index) {
  // Hidden items use up no index: with A shown, B hidden and C shown, index 1 gives C. An index
  // beyond the shown items gives nullptr.
  for (int i = 0; i < menu.Items()->Count(); ++i) {
    TMenuItem* item = menu.Items()->Items(i);
    if (item->Visible() && index-- == 0) return item;
  }
  return nullptr;
}

// Whether a number box lets text stand as typed: digits, a leading "-" where the range has
// negatives, a "." and as many decimals as it shows, and no number the box refuses.
bool SpinTakes(const TFloatSpinEdit& spin, const std::string& text) {
  // Counts the leading "-" signs. For an empty text or one of signs alone the search returns npos,
  // which min turns into the text's length.
  const std::size_t signs = std::min(text.find_first_not_of('-'), text.size());
  if (signs > (spin.MinValue() < 0 ? 1u : 0u)) return false;
  if (text.find_first_not_of(".0123456789", signs) != std::string::npos) return false;
  const std::size_t point = text.find('.');
  // Zero decimal places need a check of their own: "5." has no digit after its point, so the count
  // alone would let it stand. With two places "1.25" stands and "1.255" does not.
  if (point != std::string::npos &&
      (text.find('.', point + 1) != std::string::npos ||
       text.size() - point - 1 > std::size_t(spin.DecimalPlaces()) || spin.DecimalPlaces() == 0))
    return false;
  double number = 0;
  if (std::from_chars(text.data() + signs, text.data() + text.size(), number).ec != std::errc())
    return true;  // no number yet
  // Parsing started behind the sign, so it is put back here: "-12" is read as 12 and asked about
  // as -12.
  return spin.MayType(signs ? -number : number);
}

// The text a number box holds once keys are typed over its whole text, each refused key
// leaving it as it was.
std::string TypedText(const TFloatSpinEdit& spin, const std::string& keys) {
  std::string text;
  // A refused key does not end the typing. With two decimal places "1.2.5" loses its second point
  // and ends as "1.25", provided MayType accepts the numbers on the way.
  for (char key : keys)
    if (SpinTakes(spin, text + key)) text += key;
  return text;
}

// Turns the acts of a user into calls of the components' native entries. Two fields carry the
// mouse from one call to the next: held_ from Press to Release, and hovered_ from one Hover to the
// next. A test that calls Press must call Release too, or later moves on any surface still report
// the left button.
class HeadlessUser : public TUser {
 public:
  bool Real() const override { return false; }
  void Show(TForm& form) override {
    form.Show();
    form.SetFocus();
  }
  void ClickButton(TButton& button) override {
    NativeCall(&button, [&] { button.Click(); });
  }
  void ClickCheckBox(TCheckBox& box) override {
    NativeCall(&box, [&] { box.NativeToggled(!box.Checked()); });
  }
  void StepScrollBar(TScrollBar& bar, bool forward) override {
    int step = forward ? bar.SmallChange() : -bar.SmallChange();
    // A bar at 20 with a SmallChange of 5 is sent 15 or 25. The sum is not clamped here, so a step
    // past an end is passed on as it is.
    NativeCall(&bar, [&] { bar.NativePositionChanged(bar.Position() + step); });
  }
  void SelectTab(TCustomTabControl& tabs, int index) override {
    NativeCall(&tabs, [&] { tabs.NativeSelect(index); });
  }
  void ChooseMenuItem(TPopupMenu& menu, int index, TPoint screen) override {
    menu.Popup(screen.X, screen.Y);
    // The index counts hidden items too, unlike the one of ChooseOpenMenuItem. The item is fetched
    // after Popup, so changes made to the menu while it opens count.
    TMenuItem* item = menu.Items()->Items(index);
    NativeCall(item, [item] { item->Click(); });
    menu.Close();
  }
  void ChooseMainMenuItem(TForm& form, TMenuItem& item) override {
    // The path serves only as a check: when it is empty, MenuPath has already failed the test. The
    // item is then clicked directly, without opening the menus above it.
    if (MenuPath(form, item).empty()) return;
    NativeCall(&item, [&item] { item.Click(); });
  }
  void PressKey(TForm& form, TKey key, TShiftState shift) override {
    // The form is asked first, and a true answer keeps the key from the focused control.
    if (NativeAnswer(&form, false, [&] { return form.NativeKeyDown(key, shift); })) return;
    for (int i = 0; i < form.ComponentCount(); ++i)
      if (auto* c = dynamic_cast<TWinControl*>(form.Components(i)); c && c->Focused())
        NativeCall(c, [&] { c->NativeKeyDown(key, shift); });
  }
  void Type(TEdit& edit, const std::string& text) override {
    edit.SetFocus();
    // The native entry takes the whole new text, so "ab" with "c" typed arrives as one change to
    // "abc", not key by key.
    NativeCall(&edit, [&] { edit.NativeTextChanged(edit.Text() + text); });
  }
  void ChooseComboItem(TComboBox& combo, int index) override {
    // Dropping down comes first, so a handler that fills the list on opening has done so before
    // the index is used.
    NativeCall(&combo, [&] { combo.NativeDropDown(); });
    NativeCall(&combo, [&] { combo.NativeSelect(index); });
  }
  void TypeIntoComboBox(TComboBox& combo, const std::string& text) override {
    combo.SetFocus();
    NativeCall(&combo, [&] { combo.NativeTextChanged(text); });
  }
  void ToggleCheckGroupItem(TCheckGroup& group, int i) override {
    NativeCall(&group, [&] { group.NativeToggled(i, !group.Checked(i)); });
  }
  void StepSpinEdit(TFloatSpinEdit& spin, int steps) override {
    spin.SetFocus();
    for (int i = 0; i < std::abs(steps); ++i) {
      // The value is read again for each step, so whatever a handler made of the last one is the
      // base of the next. From 3 with an increment of 0.5, two steps down send 2.5 and then 2.
      double value = spin.Value() + (steps > 0 ? spin.Increment() : -spin.Increment());
      NativeCall(&spin, [&] { spin.NativeValueChanged(value); });
    }
  }
  void TypeIntoSpinEdit(TFloatSpinEdit& spin, const std::string& text) override {
    // The value is already sent without Enter here, so both ways of typing come to the same.
    TypeOverSpinEdit(spin, text);
  }
  void TypeOverSpinEdit(TFloatSpinEdit& spin, const std::string& text) override {
    spin.SetFocus();
    // A text that is no value within the range gives way to the value before it.
    const std::string typed = TypedText(spin, text);
    double value = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
    // The whole text must be a number: "-" or "." may stand while typing but changes nothing here.
    if (error != std::errc() || end != typed.data() + typed.size()) return;
    // A number can stand while it is typed and still be too small, such as "5" on the way to "50"
    // in a box from 10 to 100. The box then keeps its value.
    if (value < spin.MinValue() || value > spin.MaxValue()) return;
    NativeCall(&spin, [&] { spin.NativeValueChanged(value); });
  }
  std::string ShownText(TFloatSpinEdit& spin) override {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, spin.Value(), std::chars_format::fixed,
                                   spin.DecimalPlaces())
                         .ptr;
    // to_chars writes no terminating zero, so the string is cut at the returned end. With two
    // decimal places 1.5 gives "1.50".
    return std::string(text, end);
  }
  void StepTrackBar(TTrackBar& bar, int steps) override {
    bar.SetFocus();
    for (int i = 0; i < std::abs(steps); ++i) {
      int position = bar.Position() + (steps > 0 ? 1 : -1);
      NativeCall(&bar, [&] { bar.NativePositionChanged(position); });
    }
  }
  void ExpandFirstNode(TTreeView& tree) override {
    // The tree must have a node, as the first one is dereferenced without a test.
    NativeCall(&tree, [&] { tree.NativeExpand(*tree.Items(0)); });
  }
  void DragTreeNode(TTreeView& from, TTreeNode& node, TControl& to) override {
    // A plain click on a node that is already selected would drop the rest of a multiple
    // selection, and the drag is meant to carry all of it.
    if (!node.Selected()) ClickTreeNode(from, node, 0);
    // Without automatic dragging the press has only selected the node, and no drop follows.
    if (!from.AutoDrag()) return;
    BeginDrag(from);
    TPoint middle{to.Width() / 2, to.Height() / 2};
    NativeCall(&to, [&] { to.NativeDragDrop(from, middle); });
    EndDrag();
  }
  void DragSplitter(TSplitter& splitter, int pixels) override {
    NativeCall(&splitter, [&] { splitter.NativeMoveBy(pixels); });
  }
  void ClickExpander(TTreeView& tree, TTreeNode& node) override {
    NativeCall(&tree,
               [&] { node.Expanded() ? tree.NativeCollapse(node) : tree.NativeExpand(node); });
  }
  void ClickGridRow(TStringGrid& grid, int row) override {
    NativeCall(&grid, [&] { grid.NativeSelectCell(0, row); });
  }
  void ClickGridCell(TStringGrid& grid, int col, int row) override {
    NativeCall(&grid, [&] { grid.NativeSelectCell(col, row); });
  }
  void TypeIntoMemo(TMemo& memo, const std::string& text) override {
    memo.SetFocus();
    NativeCall(&memo, [&] { memo.NativeTextChanged(memo.Text() + text); });
  }
  void ClickTreeNode(TTreeView& tree, TTreeNode& node, TShiftState shift) override {
    // A plain click leaves the node alone selected; with Ctrl it toggles the node.
    std::vector<TTreeNode*> selected, unselected;
    // Both lists hold only what changes. With A, B and C selected, a plain click on B unselects A
    // and C, while Ctrl on B unselects B alone. In a tree without MultiSelect, Ctrl counts as a
    // plain click.
    if ((shift & ssCtrl) && tree.MultiSelect() && node.Selected()) {
      unselected.push_back(&node);
    } else {
      if (!(shift & ssCtrl) || !tree.MultiSelect())
        for (TTreeNode* other : tree.Selections())
          if (other != &node) unselected.push_back(other);
      if (!node.Selected()) selected.push_back(&node);
    }
    NativeCall(&tree, [&] { tree.NativeSelectionChanged(selected, unselected); });
  }
  void DoubleClickGridRow(TStringGrid& grid, int row) override {
    // The row is selected first, so a double-click handler finds it as the current one.
    ClickGridRow(grid, row);
    NativeCall(&grid, [&] { grid.NativeDblClick(); });
  }
  void DoubleClickTreeNode(TTreeView& tree, TTreeNode& node) override {
    ClickTreeNode(tree, node, 0);
    NativeCall(&tree, [&] { tree.NativeDblClick(); });
  }
  void RightClickTreeNode(TTreeView& tree, TTreeNode& node) override {
    TRect r = tree.NodeRect(node);
    // NodeRect is in the tree's own pixels, while the pop-up entry takes a screen point. A node
    // with Top 40 and Height 20 is hit at y 50, 4 pixels in from its left.
    TPoint screen = tree.ClientToScreen({r.Left + 4, r.Top + r.Height / 2});
    NativeCall(&tree, [&] { tree.NativeContextPopup(&node, screen); });
  }
  void AnswerFileDialog(const std::string&, const std::string& name) override {
    // The title is ignored: the next dialog takes the answer whatever it is called, and it must be
    // a TOpenDialog, as the cast is unchecked. The name is captured by value because the dialog
    // runs after this method has returned.
    Headless().OnDialog = [name](TCommonDialog& d) {
      auto& file = static_cast<TOpenDialog&>(d);
      file.NativeAccept(file.InitialDir() + "/" + name, file.FilterIndex());
      // Makes the answer good for one dialog. It comes last because it drops the stored function,
      // and name with it.
      Headless().OnDialog = nullptr;
      return true;
    };
  }
  // This also drops an answer that AnswerFileDialog left unused.
  void CancelFileDialog(const std::string&) override { Headless().OnDialog = nullptr; }
  void AnswerMessageBox(const std::string&, TKey key) override {
    Headless().OnMessage = [key](const TMessageRequest& r) {
      Headless().OnMessage = nullptr;
      return key == vk::Return ? r.Default : TModalResult::Cancel;
    };
  }
  void AnswerModal(const std::string& caption, std::function<void(TForm&)> act) override {
    WhenReady([caption] { return ShownModalForm(caption) != nullptr; },
              [caption, act] {
                // The form is looked up again because the condition passes on only a bool. Both
                // functions own their captures, as they run after this method has returned.
                TForm& form = *ShownModalForm(caption);
                form.SetFocus();
                act(form);
              },
              "no modal form captioned \"" + caption + "\" showed");
  }
  void DoubleClick(TGLSurface& s, TPoint p) override {
    NativeCall(&s, [&] {
      s.NativeMouseDown(TMouseButton::Left, ssLeft, p.X, p.Y);
      s.NativeMouseUp(TMouseButton::Left, ssLeft, p.X, p.Y);
      // Only the second press carries ssDouble, which marks it as the double click.
      s.NativeMouseDown(TMouseButton::Left, ssLeft | ssDouble, p.X, p.Y);
      s.NativeMouseUp(TMouseButton::Left, ssLeft, p.X, p.Y);
    });
  }
  void Press(TGLSurface& s, TPoint p) override {
    NativeCall(&s, [&] {
      s.NativeMouseEnter();
      s.NativeMouseDown(TMouseButton::Left, ssLeft, p.X, p.Y);
    });
    held_ = true;
  }
  void MoveTo(TGLSurface& s, TPoint p) override {
    // A toolkit keeps reporting motion to the surface while a button is held there.
    bool inside = TRect{0, 0, s.Width(), s.Height()}.Contains(p);
    NativeCall(&s, [&] {
      // On a surface 100 wide, a move to x 150 arrives as a motion with ssLeft while the button is
      // held, and as a leave otherwise.
      if (held_ || inside)
        s.NativeMouseMove(held_ ? ssLeft : 0, p.X, p.Y);
      else
        s.NativeMouseLeave();
    });
  }
  void Release(TGLSurface& s, TPoint p) override {
    // Cleared before the release is delivered, so a move made by its handler already counts as one
    // without a button.
    held_ = false;
    NativeCall(&s, [&] { s.NativeMouseUp(TMouseButton::Left, 0, p.X, p.Y); });
  }
  void RightClick(TGLSurface& s, TPoint p) override {
    NativeCall(&s, [&] {
      s.NativeMouseEnter();
      s.NativeMouseDown(TMouseButton::Right, ssRight, p.X, p.Y);
      s.NativeMouseUp(TMouseButton::Right, 0, p.X, p.Y);
    });
  }
  void RightDrag(TGLSurface& s, TPoint from, TPoint to) override {
    NativeCall(&s, [&] {
      s.NativeMouseEnter();
      s.NativeMouseDown(TMouseButton::Right, ssRight, from.X, from.Y);
      s.NativeMouseMove(ssRight, (from.X + to.X) / 2, (from.Y + to.Y) / 2);
      s.NativeMouseMove(ssRight, to.X, to.Y);
      s.NativeMouseUp(TMouseButton::Right, 0, to.X, to.Y);
    });
  }
  void ChooseOpenMenuItem(TPopupMenu& menu, int index) override {
    if (!menu.IsOpen()) {
      ADD_FAILURE() << "no pop-up menu opened";
      return;
    }
    TMenuItem* item = ShownItem(menu, index);
    if (item) NativeCall(item, [item] { item->Click(); });
    menu.Close();
  }
  void ClickWhereDrawn(TForm&, TControl& c) override {
    // Buttons go to ClickButton because ClickAt has no case for them.
    if (auto* button = dynamic_cast<TButton*>(&c)) return ClickButton(*button);
    ClickAt(c, {c.Width() / 2, c.Height() / 2});
  }
  void ClickAt(TControl& c, TPoint p) override {
    // The pointer arrives before the button goes down, so the control has had its enter and move
    // events by then.
    Hover(c, p);
    if (auto* speed = dynamic_cast<TSpeedButton*>(&c)) speed->Click();
    if (auto* label = dynamic_cast<TLabel*>(&c))
      NativeCall(label, [label] { label->NativeClick(); });
    if (auto* m = dynamic_cast<TMouseControl*>(&c)) {
      m->NativeMouseDown(TMouseButton::Left, ssLeft, p.X, p.Y);
      m->NativeMouseUp(TMouseButton::Left, 0, p.X, p.Y);
    }
  }
  void RightClickAt(TControl& c, TPoint p) override {
    Hover(c, p);
    if (auto* m = dynamic_cast<TMouseControl*>(&c)) {
      NativeCall(m, [&] {
        m->NativeMouseDown(TMouseButton::Right, ssRight, p.X, p.Y);
        m->NativeMouseUp(TMouseButton::Right, 0, p.X, p.Y);
      });
    }
    if (auto* html = dynamic_cast<THtmlView*>(&c))
      NativeCall(html, [&] { html->NativeContextPopup(html->ClientToScreen(p)); });
  }
  void Hover(TControl& c, TPoint p) override {
    // Only a change of control sends a leave. The new control is remembered even when it takes no
    // mouse events, so the one before is not left twice.
    if (hovered_ && *hovered_ != &c)
      if (auto* before = dynamic_cast<TMouseControl*>(*hovered_)) before->NativeMouseLeave();
    hovered_ = c.Handle();
    if (auto* m = dynamic_cast<TMouseControl*>(&c)) {
      m->NativeMouseEnter();
      m->NativeMouseMove(0, p.X, p.Y);
    }
  }
  void Drag(TControl& c, TPoint from, TPoint to) override {
    // A surface goes through Press, MoveTo and Release to keep held_ right. Other mouse controls
    // get the same course of events directly, and a control of neither kind gets none.
    if (auto* s = dynamic_cast<TGLSurface*>(&c)) {
      Press(*s, from);
      MoveTo(*s, {(from.X + to.X) / 2, (from.Y + to.Y) / 2});
      MoveTo(*s, to);
      Release(*s, to);
      return;
    }
    auto* m = dynamic_cast<TMouseControl*>(&c);
    if (!m) return;
    Hover(c, from);
    m->NativeMouseDown(TMouseButton::Left, ssLeft, from.X, from.Y);
    m->NativeMouseMove(ssLeft, (from.X + to.X) / 2, (from.Y + to.Y) / 2);
    m->NativeMouseMove(ssLeft, to.X, to.Y);
    m->NativeMouseUp(TMouseButton::Left, 0, to.X, to.Y);
  }
  void ShowItems(TComboBox& combo) override {
    combo.NativeDropDown();
    // The canvas is made after the drop-down, so items added on opening are counted. Five items of
    // height 20 need 100 pixels, and item 3 is drawn from y 60.
    TRecordingCanvas canvas({0, 0, combo.Width(), combo.ItemHeight() * combo.Items().Count()});
    for (int i = 0; i < combo.Items().Count(); ++i)
      combo.NativeDrawItem(canvas, i,
                           {0, i * combo.ItemHeight(), combo.Width(), combo.ItemHeight()},
                           i == combo.ItemIndex() ? odSelected : 0);
  }
  void Wheel(TControl& c, TPoint p, bool down) override {
    if (auto* s = dynamic_cast<TGLSurface*>(&c))
      NativeCall(s, [&] { s->NativeWheel(!down, 0, p.X, p.Y); });
    // Only the GL surface uses the point. A box at 100 goes to 120 or 80, a list with top index 4
    // to 7 or 1, and neither is clamped here.
    if (auto* box = dynamic_cast<TScrollBox*>(&c))
      box->NativeScroll({box->Position().X, box->Position().Y + (down ? 20 : -20)});
    if (auto* list = dynamic_cast<TListBox*>(&c))
      list->NativeScroll(list->TopIndex() + (down ? 3 : -3));
  }
  TColor ColorAt(TControl& c, TPoint p) override {
    // The whole control is painted afresh into a canvas of its own size, so p needs no shift. A
    // control of none of these kinds leaves it empty.
    TRecordingCanvas canvas({0, 0, c.Width(), c.Height()});
    if (auto* custom = dynamic_cast<TCustomControl*>(&c)) custom->NativePaint(canvas);
    if (auto* list = dynamic_cast<TListBox*>(&c)) list->NativePaint(canvas);
    if (auto* html = dynamic_cast<THtmlView*>(&c))
      html->NativePaint(canvas, [](const std::string&) { return nullptr; });
    return canvas.ColorAt(p);
  }

 private:
  bool held_ = false;
  std::shared_ptr<TControl* const> hovered_;  // where the pointer is
};

}  // namespace

TUser& User() {
  // One user serves the whole process, so held_ and hovered_ carry over from test to test.
  static HeadlessUser user;
  return user;
}

}  // namespace kavrino::ui::testing
