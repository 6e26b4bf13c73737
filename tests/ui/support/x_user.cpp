#include "tests/ui/support/x_user.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/abandon.h"
#include "tests/support/x_window.h"
#include "tests/ui/support/menu_path.h"
#include "ui/application.h"
#include "ui/backend.h"

namespace kavrino::ui::testing {

namespace {

// An xdotool command that gives up after a while: "windowfocus --sync" and "search --sync"
// wait for ever for a window that never takes the focus.
std::string XdotoolCommand(const std::string& arguments) {
  return "timeout -k 2 20 xdotool " + arguments + " >/dev/null 2>&1";
}

void Xdotool(const std::string& arguments) {
  // Events that our own requests still wait in the toolkit's buffer for go out first.
  Application().ProcessMessages();
  std::string command = XdotoolCommand(arguments);
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

std::string MoveToScreen(TPoint s) {
  return "mousemove " + std::to_string(s.X) + " " + std::to_string(s.Y);
}

std::string At(TControl& control, TPoint p) {
  TPoint s = control.ClientToScreen(p);
  // No --sync: a move to where the pointer already is would wait for a motion that never
  // comes. The server handles the move before what follows it on the same connection.
  return MoveToScreen(s);
}

// Runs xdotool on a thread while the event loop keeps running here: a widget set may run
// a loop of its own for a drag until the button is released.
void XdotoolWhileRunning(const std::string& arguments) {
  Application().ProcessMessages();
  std::string command = XdotoolCommand(arguments);
  int status = -1;
  std::atomic<bool> done = false;
  std::thread run([&] {
    status = std::system(command.c_str());
    done = true;
  });
  bool finished = WaitUntil([&] { return done.load(); });
  run.join();
  if (!finished || status != 0) throw std::runtime_error("failed: " + command);
}

TPoint Middle(const TControl& c) {
  return {c.Width() / 2, c.Height() / 2};
}

std::string KeyName(TKey key, TShiftState shift) {
  std::string name;
  if (shift & ssCtrl) name += "ctrl+";
  if (shift & ssAlt) name += "alt+";
  if (shift & ssShift) name += "shift+";
  switch (key) {
    case vk::Return:
      return name + "Return";
    case vk::Escape:
      return name + "Escape";
    case vk::Delete:
      return name + "Delete";
    case vk::Insert:
      return name + "Insert";
    case vk::Down:
      return name + "Down";
    case vk::Up:
      return name + "Up";
    case vk::Home:
      return name + "Home";
    default:
      if (key >= vk::F1 && key <= vk::F12) return name + "F" + std::to_string(key - vk::F1 + 1);
      return name + char(key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key);
  }
}

std::string Search(const std::string& title) {
  return "search --onlyvisible --name '^" + title + "$'";
}

bool OnScreen(const std::string& title) {
  return std::system(XdotoolCommand(Search(title)).c_str()) == 0;
}

// Once the window titled title is on screen, gives it the focus and runs act; until then it
// looks again from the event loop, which keeps running the dialog.
void WhenShown(const std::string& title, const std::function<void()>& act) {
  WhenReady([title] { return OnScreen(title); },
            [title, act] {
              Xdotool(Search(title) + " windowfocus --sync");
              act();
            },
            "no window titled \"" + title + "\" showed");
}

void WhenShown(const std::string& title, const std::vector<std::string>& commands) {
  WhenShown(title, [commands] {
    for (const std::string& command : commands)
      Xdotool(command);
  });
}

// The key name |times| times, for a "key" command.
std::string Repeated(const std::string& key, int times) {
  std::string keys;
  for (int i = 0; i < std::abs(times); ++i)
    keys += " " + key;
  return keys;
}

// A click into the text of a spin edit or an editable combo box, clear of the arrows or the
// button at its end.
std::string IntoText(TControl& control) {
  return At(control, {control.Width() / 4, control.Height() / 2}) + " click 1";
}

// Replaces the whole text of the focused entry; "type" takes every argument after it, and
// after "--" a text with a leading "-" too.
void TypeOver(const std::string& text) {
  Xdotool("key ctrl+a");
  Xdotool("type -- '" + text + "'");
}

// The middle of a grid's row; a tree node's place, and the start of its text.
std::string AtRow(TStringGrid& grid, int row) {
  TRect r = grid.RowRect(row);
  if (r.Height == 0) throw std::runtime_error("grid row not on screen");
  return At(grid, {r.Left + r.Width / 2, r.Top + r.Height / 2});
}

TRect NodeRect(TTreeView& tree, TTreeNode& node) {
  TRect r = tree.NodeRect(node);
  if (r.Height == 0) throw std::runtime_error("tree node not on screen");
  return r;
}

std::string AtNode(TTreeView& tree, TTreeNode& node) {
  TRect r = NodeRect(tree, node);
  return At(tree, {r.Left + std::min(r.Width / 2, 20), r.Top + r.Height / 2});
}

// A move onto the middle of a menu item that is on screen. A changed caption moves the
// titles only once the widget set has laid the bar out again, from its pending events: a
// place read before them missed the title (the lost first click on GTK's menu bar).
std::string OnMenuItem(const TMenuItem& item, int dx = 0) {
  Application().ProcessMessages();
  TRect r = item.ScreenRect();
  if (r.Width == 0) throw std::runtime_error("menu item \"" + item.Caption() + "\" not on screen");
  return MoveToScreen({r.Left + r.Width / 2 + dx, r.Top + r.Height / 2});
}

class XUser : public TUser {
 public:
  bool Real() const override { return true; }

  void Show(TForm& form) override {
    form.Show();
    if (!WaitUntil([&] { return OnScreen(form.Caption()); }))
      kavrino::testing::AbandonTest("no window titled \"" + form.Caption() +
                                    "\" showed within 5 s");
    Xdotool(Search(form.Caption()) + " windowfocus --sync");
    Settle();
  }

  void ClickButton(TButton& b) override { Xdotool(At(b, Middle(b)) + " click 1"); }
  void ClickCheckBox(TCheckBox& b) override { Xdotool(At(b, {8, b.Height() / 2}) + " click 1"); }

  void StepScrollBar(TScrollBar& bar, bool forward) override {
    bool horizontal = bar.Kind() == TScrollBarKind::Horizontal;
    int across = (horizontal ? bar.Height() : bar.Width()) / 2;
    int along = forward ? (horizontal ? bar.Width() : bar.Height()) - 4 : 4;
    Xdotool(At(bar, horizontal ? TPoint{along, across} : TPoint{across, along}) + " click 1");
  }

  void SelectTab(TCustomTabControl& tabs, int index) override {
    // A strip rebuilt after its own event learns its new tabs from a queued call.
    Application().ProcessMessages();
    TRect r = tabs.TabRect(index);
    Xdotool(At(tabs, {r.Left + r.Width / 2, r.Top + r.Height / 2}) + " click 1");
  }

  void ChooseMenuItem(TPopupMenu& menu, int index, TPoint screen) override {
    menu.Popup(screen.X, screen.Y);
    Settle();
    std::string keys;
    for (int i = 0; i <= index; ++i)
      keys += " Down";
    Xdotool("key --delay 40" + keys + " Return");
  }

  void ChooseMainMenuItem(TForm& form, TMenuItem& item) override {
    std::vector<TMenuItem*> path = MenuPath(form, item);
    if (path.empty()) return;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
      const TMenuItem& next = *path[i + 1];
      OpenMenuOf(*path[i], i == 0);
      if (!WaitUntil([&] { return next.ScreenRect().Width > 0; })) {
        ADD_FAILURE() << "the menu of \"" << path[i]->Caption() << "\" did not open";
        Xdotool("key Escape Escape Escape");
        return;
      }
      Settle();
    }
    // A menu that has just opened takes no release as a choice; a long press on a title
    // without a menu is one.
    Xdotool(OnMenuItem(item) + " sleep 0.2 mousedown 1 sleep 0.6 mouseup 1");
    // The chosen item's menu closes before its OnClick runs; a title stays.
    auto closed = [&] { return !InMainMenu(form, &item) || item.ScreenRect().Width == 0; };
    if (path.size() > 1 && !WaitUntil(closed)) {
      ADD_FAILURE() << "the menu stayed open after a click on \"" << item.Caption() << "\"";
      Xdotool("key Escape Escape Escape");
    }
    Settle();
  }

  // A click on a title, or a rest on an item of an open menu.
  static void OpenMenuOf(const TMenuItem& item, bool title) {
    if (title) {
      Xdotool(OnMenuItem(item) + " click 1");
      return;
    }
    // A menu ignores the first motion after the pointer entered it.
    Xdotool(OnMenuItem(item, -4));
    Settle();
    Xdotool(OnMenuItem(item));
  }

  void PressKey(TForm&, TKey key, TShiftState shift) override {
    Xdotool("key " + KeyName(key, shift));
  }

  void Type(TEdit& edit, const std::string& text) override {
    Xdotool(At(edit, {edit.Width() - 4, edit.Height() / 2}) + " click 1 key End type '" + text +
            "'");
  }

  void ChooseComboItem(TComboBox& combo, int index) override {
    // An editable box opens its list from the arrow only: its middle is the text.
    const TPoint arrow{combo.Width() - 8, combo.Height() / 2};
    Xdotool(At(combo, combo.Editable() ? arrow : Middle(combo)) + " click 1");
    // The list opens under the pointer in some styles: the keys, not the pointer, choose.
    Settle();
    Xdotool("key --delay 40 Home" + Repeated("Down", index) + " Return");
  }

  void ToggleCheckGroupItem(TCheckGroup& group, int i) override {
    TRect r = group.ItemRect(i);
    // The box sits at the start of the item's row, as wide as the row is high.
    Xdotool(At(group, {r.Left + r.Height / 2, r.Top + r.Height / 2}) + " click 1");
  }

  void TypeIntoComboBox(TComboBox& combo, const std::string& text) override {
    Xdotool(IntoText(combo));
    TypeOver(text);
  }

  void StepSpinEdit(TFloatSpinEdit& spin, int steps) override {
    Xdotool(IntoText(spin));
    Xdotool("key --delay 40" + Repeated(steps > 0 ? "Up" : "Down", steps));
  }

  void TypeIntoSpinEdit(TFloatSpinEdit& spin, const std::string& text) override {
    TypeOverSpinEdit(spin, text);
    Xdotool("key Return");
  }

  void TypeOverSpinEdit(TFloatSpinEdit& spin, const std::string& text) override {
    Xdotool(IntoText(spin));
    TypeOver(text);
  }

  std::string ShownText(TFloatSpinEdit& spin) override {
    Xdotool(IntoText(spin));
    Xdotool("key ctrl+a ctrl+c");
    Settle();
    return Application().Backend().ClipboardText();
  }

  void StepTrackBar(TTrackBar& bar, int steps) override {
    bar.SetFocus();
    Xdotool("key --delay 40" + Repeated(steps > 0 ? "Right" : "Left", steps));
  }

  void ExpandFirstNode(TTreeView& tree) override {
    // "+" opens the row with the cursor in both widget sets.
    Xdotool(At(tree, {tree.Width() / 2, 10}) + " click 1 key plus");
  }

  void ClickGridRow(TStringGrid& grid, int row) override { Xdotool(AtRow(grid, row) + " click 1"); }
  void ClickGridCell(TStringGrid& grid, int col, int row) override {
    TRect r = grid.RowRect(row);
    if (r.Height == 0) throw std::runtime_error("grid row not on screen");
    int left = r.Left;
    for (int c = 0; c < col; ++c)
      left += grid.ColWidth(c);
    Xdotool(At(grid, {left + grid.ColWidth(col) / 2, r.Top + r.Height / 2}) + " click 1");
  }
  void TypeIntoMemo(TMemo& memo, const std::string& text) override {
    Xdotool(At(memo, Middle(memo)) + " click 1 key ctrl+End");
    // "type" drops line feeds: each line is typed, and Return between them.
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      if (end > start) Xdotool("type '" + text.substr(start, end - start) + "'");
      Xdotool("key Return");
    }
    if (start < text.size()) Xdotool("type '" + text.substr(start) + "'");
  }
  void DoubleClickGridRow(TStringGrid& grid, int row) override {
    Xdotool(AtRow(grid, row) + " click --repeat 2 --delay 60 1");
  }

  void ClickExpander(TTreeView& tree, TTreeNode& node) override {
    // Both widget sets draw the expander just left of the node's picture and text.
    TRect r = NodeRect(tree, node);
    Xdotool(At(tree, {r.Left - 7, r.Top + r.Height / 2}) + " click 1");
  }

  void ClickTreeNode(TTreeView& tree, TTreeNode& node, TShiftState shift) override {
    std::string click = (shift & ssCtrl) ? " keydown ctrl click 1 keyup ctrl" : " click 1";
    Xdotool(AtNode(tree, node) + click);
  }
  void DoubleClickTreeNode(TTreeView& tree, TTreeNode& node) override {
    Xdotool(AtNode(tree, node) + " click --repeat 2 --delay 60 1");
  }
  void RightClickTreeNode(TTreeView& tree, TTreeNode& node) override {
    Xdotool(AtNode(tree, node) + " click 3");
  }

  void DragTreeNode(TTreeView& from, TTreeNode& node, TControl& to) override {
    TRect r = NodeRect(from, node);
    TPoint start = from.ClientToScreen({r.Left + std::min(r.Width / 2, 20), r.Top + r.Height / 2});
    TPoint end = to.ClientToScreen(Middle(to));
    // Past both widget sets' drag threshold within the tree first, then over in steps, each
    // given time to arrive.
    std::string steps = MoveToScreen(start) + " sleep 0.2 mousedown 1 sleep 0.2";
    for (int dx : {3, 8, 16, 24})
      steps += " " + MoveToScreen({start.X + dx, start.Y}) + " sleep 0.1";
    constexpr int kSteps = 6;
    for (int i = 1; i <= kSteps; ++i) {
      TPoint p{start.X + 24 + (end.X - start.X - 24) * i / kSteps,
               start.Y + (end.Y - start.Y) * i / kSteps};
      steps += " " + MoveToScreen(p) + " sleep 0.1";
    }
    XdotoolWhileRunning(steps + " sleep 0.2 mouseup 1");
    Settle();
  }

  void DragSplitter(TSplitter& s, int pixels) override {
    TPoint from = Middle(s);
    TPoint to = s.Horizontal() ? TPoint{from.X, from.Y + pixels} : TPoint{from.X + pixels, from.Y};
    Xdotool(At(s, from) + " mousedown 1");
    Xdotool(At(s, {(from.X + to.X) / 2, (from.Y + to.Y) / 2}));
    Xdotool(At(s, to) + " mouseup 1");
  }

  void AnswerFileDialog(const std::string& title, const std::string& name) override {
    // "type" takes every argument after it as text, so each step is a command of its own.
    WhenShown(title, {"key ctrl+a", "type '" + name + "'", "key Return"});
  }
  void CancelFileDialog(const std::string& title) override { WhenShown(title, {"key Escape"}); }

  void AnswerMessageBox(const std::string& title, TKey key) override {
    WhenShown(title, {"key " + KeyName(key, 0)});
  }

  void AnswerModal(const std::string& caption, std::function<void(TForm&)> act) override {
    WhenShown(caption, [caption, act] {
      Settle();
      if (TForm* form = ShownModalForm(caption))
        act(*form);
      else
        ADD_FAILURE() << "the window titled \"" << caption << "\" is no modal form";
    });
  }

  void DoubleClick(TGLSurface& s, TPoint p) override {
    Xdotool(At(s, p) + " click --repeat 2 --delay 60 1");
  }
  void Press(TGLSurface& s, TPoint p) override { Xdotool(At(s, p) + " mousedown 1"); }
  void MoveTo(TGLSurface& s, TPoint p) override { Xdotool(At(s, p)); }
  void Release(TGLSurface& s, TPoint p) override { Xdotool(At(s, p) + " mouseup 1"); }
  void RightClick(TGLSurface& s, TPoint p) override { Xdotool(At(s, p) + " click 3"); }
  void RightDrag(TGLSurface& s, TPoint from, TPoint to) override {
    Xdotool(At(s, from) + " mousedown 3");
    Xdotool(At(s, {(from.X + to.X) / 2, (from.Y + to.Y) / 2}));
    Xdotool(At(s, to) + " mouseup 3");
  }
  void ChooseOpenMenuItem(TPopupMenu& menu, int index) override {
    if (!WaitUntil([&] { return menu.IsOpen(); })) {
      ADD_FAILURE() << "no pop-up menu opened";
      return;
    }
    Settle();
    Xdotool("key --delay 40" + Repeated("Down", index + 1) + " Return");
  }

  void ClickAt(TControl& c, TPoint p) override { Xdotool(At(c, p) + " click 1"); }
  void ClickWhereDrawn(TForm& form, TControl& c) override {
    const TScreenRect drawn = ScreenRectOf(form.Caption());
    const TPoint client = form.ClientToScreen({0, 0});
    const TPoint middle = c.ClientToScreen(Middle(c));
    const int menu = form.Menu() ? TForm::MenuBarHeight : 0;
    Xdotool(
        MoveToScreen({drawn.Left + middle.X - client.X, drawn.Top + menu + middle.Y - client.Y}) +
        " click 1");
  }
  void RightClickAt(TControl& c, TPoint p) override { Xdotool(At(c, p) + " click 3"); }
  void Hover(TControl& c, TPoint p) override { Xdotool(At(c, p)); }
  void Drag(TControl& c, TPoint from, TPoint to) override {
    Xdotool(At(c, from) + " mousedown 1");
    Xdotool(At(c, {(from.X + to.X) / 2, (from.Y + to.Y) / 2}));
    Xdotool(At(c, to) + " mouseup 1");
  }

  void ShowItems(TComboBox& combo) override {
    Xdotool(At(combo, {combo.Width() / 2, combo.Height() / 2}) + " click 1");
    Settle();
    Xdotool("key Escape");
    Settle();
  }

  void Wheel(TControl& c, TPoint p, bool down) override {
    Xdotool(At(c, p) + (down ? " click 5" : " click 4"));
  }

  TColor ColorAt(TControl& c, TPoint p) override {
    Settle();
    return ScreenColor(c.ClientToScreen(p));
  }

 private:
  // One pixel of the screen as ImageMagick reads it from the X server.
  static TColor ScreenColor(TPoint s) {
    std::string command = "timeout -k 2 20 import -window root -crop 1x1+" + std::to_string(s.X) +
                          "+" + std::to_string(s.Y) + " -depth 8 txt:- 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      std::array<char, 256> buffer;
      while (fgets(buffer.data(), int(buffer.size()), pipe))
        out += buffer.data();
      pclose(pipe);
    }
    // A header line, then "0,0: (r,g,b)  #RRGGBB  name".
    std::size_t hash = out.find('#', out.find('\n'));
    if (hash == std::string::npos || hash + 7 > out.size()) return clDefault;
    unsigned rgb = unsigned(std::stoul(out.substr(hash + 1, 6), nullptr, 16));
    return TColor((rgb >> 16) & 0xFF) | TColor(rgb & 0xFF00) | TColor((rgb & 0xFF) << 16);
  }
};

}  // namespace

std::unique_ptr<TUser> MakeXUser() {
  return std::make_unique<XUser>();
}

}  // namespace kavrino::ui::testing
