// The user of the headless backend: native entries called directly.

#include <charconv>
#include <cstdlib>

#include "tests/ui/support/user.h"
#include "ui/application.h"
#include "ui/headless_backend.h"
#include "ui/native_call.h"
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
  void ClickButton(TButton& button) override {
    NativeCall(&button, [&] { button.Click(); });
  }
  void ClickCheckBox(TCheckBox& box) override {
    NativeCall(&box, [&] { box.NativeToggled(!box.Checked()); });
  }
  void StepScrollBar(TScrollBar& bar, bool forward) override {
    int step = forward ? bar.SmallChange() : -bar.SmallChange();
    NativeCall(&bar, [&] { bar.NativePositionChanged(bar.Position() + step); });
  }
  void SelectTab(TCustomTabControl& tabs, int index) override {
    NativeCall(&tabs, [&] { tabs.NativeSelect(index); });
  }
  void ChooseMenuItem(TPopupMenu& menu, int index, TPoint screen) override {
    menu.Popup(screen.X, screen.Y);
    TMenuItem* item = menu.Items()->Items(index);
    NativeCall(item, [item] { item->Click(); });
    menu.Close();
  }
  void PressKey(TForm& form, TKey key, TShiftState shift) override {
    if (NativeAnswer(&form, false, [&] { return form.NativeKeyDown(key, shift); })) return;
    for (int i = 0; i < form.ComponentCount(); ++i)
      if (auto* c = dynamic_cast<TWinControl*>(form.Components(i)); c && c->Focused())
        NativeCall(c, [&] { c->NativeKeyDown(key, shift); });
  }
  void Type(TEdit& edit, const std::string& text) override {
    edit.SetFocus();
    NativeCall(&edit, [&] { edit.NativeTextChanged(edit.Text() + text); });
  }
  void ChooseComboItem(TComboBox& combo, int index) override {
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
      double value = spin.Value() + (steps > 0 ? spin.Increment() : -spin.Increment());
      NativeCall(&spin, [&] { spin.NativeValueChanged(value); });
    }
  }
  void TypeIntoSpinEdit(TFloatSpinEdit& spin, const std::string& text) override {
    spin.SetFocus();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    NativeCall(&spin, [&] { spin.NativeValueChanged(value); });
  }
  void StepTrackBar(TTrackBar& bar, int steps) override {
    bar.SetFocus();
    for (int i = 0; i < std::abs(steps); ++i) {
      int position = bar.Position() + (steps > 0 ? 1 : -1);
      NativeCall(&bar, [&] { bar.NativePositionChanged(position); });
    }
  }
  void ExpandFirstNode(TTreeView& tree) override {
    NativeCall(&tree, [&] { tree.NativeExpand(*tree.Items(0)); });
  }
  void DragSplitter(TSplitter& splitter, int pixels) override {
    NativeCall(&splitter, [&] { splitter.NativeMoveBy(pixels); });
  }
  void ClickPage(THtmlView& view, TPoint p) override {
    NativeCall(&view, [&] { view.NativeClick(p); });
  }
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
  void AnswerModal(const std::string& caption, std::function<void(TForm&)> act) override {
    WhenReady([caption] { return ShownModalForm(caption) != nullptr; },
              [caption, act] {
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
      if (held_ || inside)
        s.NativeMouseMove(held_ ? ssLeft : 0, p.X, p.Y);
      else
        s.NativeMouseLeave();
    });
  }
  void Release(TGLSurface& s, TPoint p) override {
    held_ = false;
    NativeCall(&s, [&] { s.NativeMouseUp(TMouseButton::Left, 0, p.X, p.Y); });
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
