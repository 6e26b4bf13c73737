#pragma once

#include <functional>
#include <string>

#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/check_group.h"
#include "ui/combo_box.h"
#include "ui/custom_tab_control.h"
#include "ui/edit.h"
#include "ui/float_spin_edit.h"
#include "ui/form.h"
#include "ui/gl_surface.h"
#include "ui/html_view.h"
#include "ui/memo.h"
#include "ui/menu.h"
#include "ui/scroll_bar.h"
#include "ui/splitter.h"
#include "ui/string_grid.h"
#include "ui/track_bar.h"
#include "ui/tree_view.h"

namespace kavrino::ui::testing {

/// The user of the backend under test. Headless, it calls the components' native entries
/// as a widget set would; on a display it moves the real pointer and presses real keys
/// (xdotool), so the events come through the toolkit.
class TUser {
 public:
  virtual ~TUser() = default;
  /// True when the input is real input on a display.
  virtual bool Real() const = 0;
  /// Shows the form and waits until it is on screen with the keyboard focus.
  virtual void Show(TForm& form) = 0;
  virtual void ClickButton(TButton& button) = 0;
  virtual void ClickCheckBox(TCheckBox& box) = 0;
  /// Clicks the arrow at the end (forward) or the start of a scroll bar.
  virtual void StepScrollBar(TScrollBar& bar, bool forward) = 0;
  virtual void SelectTab(TCustomTabControl& tabs, int index) = 0;
  /// Opens a pop-up menu at a screen point and chooses its item at index with the keyboard.
  virtual void ChooseMenuItem(TPopupMenu& menu, int index, TPoint screen) = 0;
  /// Chooses an item of the form's menu bar, in a sub-menu too: on a display it clicks the
  /// title, moves onto each sub-menu's item until its menu opens and clicks the item. Returns
  /// once the item's OnClick ran (a modal dialog it shows is answered as usual), which must
  /// leave the form alive. Fails the test when a user could not reach the item.
  virtual void ChooseMainMenuItem(TForm& form, TMenuItem& item) = 0;
  virtual void PressKey(TForm& form, TKey key, TShiftState shift) = 0;
  /// Clicks into an edit and types the text at its end.
  virtual void Type(TEdit& edit, const std::string& text) = 0;
  /// Opens a combo box's list and chooses its item at index with the keyboard.
  virtual void ChooseComboItem(TComboBox& combo, int index) = 0;
  /// Clicks into an editable combo box and types text over its whole text.
  virtual void TypeIntoComboBox(TComboBox& combo, const std::string& text) = 0;
  /// Clicks the box of a check group's item i.
  virtual void ToggleCheckGroupItem(TCheckGroup& group, int i) = 0;
  /// Clicks into a spin edit's text and presses the Up (steps > 0) or Down key |steps| times.
  virtual void StepSpinEdit(TFloatSpinEdit& spin, int steps) = 0;
  /// Clicks into a spin edit, types text over its whole text and presses Enter.
  virtual void TypeIntoSpinEdit(TFloatSpinEdit& spin, const std::string& text) = 0;
  /// Clicks into a spin edit and types text over its whole text, key by key, without Enter:
  /// the box takes it once the focus leaves (headless at once). The box refuses keys that
  /// would put a number beyond its range, and a text that is no value within the range gives
  /// way to the value before it.
  virtual void TypeOverSpinEdit(TFloatSpinEdit& spin, const std::string& text) = 0;
  /// The text a spin edit shows, as a user copies it: a click into it, Ctrl+A and Ctrl+C
  /// (headless its value with its decimal places).
  virtual std::string ShownText(TFloatSpinEdit& spin) = 0;
  /// Gives a track bar the focus, as Tab would, and presses the Right (steps > 0, towards
  /// Max) or Left key |steps| times.
  virtual void StepTrackBar(TTrackBar& bar, int steps) = 0;
  /// Opens the first node of a tree.
  virtual void ExpandFirstNode(TTreeView& tree) = 0;
  /// Opens a node on screen with a click on its expander, which selects nothing.
  virtual void ClickExpander(TTreeView& tree, TTreeNode& node) = 0;
  /// Clicks a row of a grid (below the title row).
  virtual void ClickGridRow(TStringGrid& grid, int row) = 0;
  /// Clicks the cell of a grid at a column (as wide as its ColWidth) and a row.
  virtual void ClickGridCell(TStringGrid& grid, int col, int row) = 0;
  /// Clicks into a memo and types text at its end; "\n" starts a new line.
  virtual void TypeIntoMemo(TMemo& memo, const std::string& text) = 0;
  /// Clicks a node of a tree that is on screen; with ssCtrl the node is added to the
  /// selection or taken from it.
  virtual void ClickTreeNode(TTreeView& tree, TTreeNode& node, TShiftState shift = 0) = 0;
  virtual void DoubleClickGridRow(TStringGrid& grid, int row) = 0;
  virtual void DoubleClickTreeNode(TTreeView& tree, TTreeNode& node) = 0;
  /// Clicks a node with the right button, which asks for its context menu.
  virtual void RightClickTreeNode(TTreeView& tree, TTreeNode& node) = 0;
  /// Presses on a node of a tree on screen (which selects it unless it is selected), moves
  /// in steps onto the middle of another control and releases the button there: a drag of
  /// the tree's selection when the tree drags automatically.
  virtual void DragTreeNode(TTreeView& from, TTreeNode& node, TControl& to) = 0;
  /// Drags a splitter by pixels (right or down positive).
  virtual void DragSplitter(TSplitter& splitter, int pixels) = 0;
  /// Makes the next file dialog titled title accept the name typed into it (in its folder);
  /// call it before the dialog runs.
  virtual void AnswerFileDialog(const std::string& title, const std::string& name) = 0;
  /// Makes the next file dialog titled title go away with Escape.
  virtual void CancelFileDialog(const std::string& title) = 0;
  /// Makes the next message box titled title go away with Return (its default button) or
  /// Escape.
  virtual void AnswerMessageBox(const std::string& title, TKey key) = 0;
  /// Once a modal form captioned caption is on screen, gives it the focus and runs act on
  /// it from the form's loop; act drives the form through the user. Call it before the form
  /// is shown.
  virtual void AnswerModal(const std::string& caption, std::function<void(TForm&)> act) = 0;
  /// Mouse on a GL surface; points in the surface's pixels, possibly outside it.
  virtual void DoubleClick(TGLSurface& surface, TPoint p) = 0;
  virtual void Press(TGLSurface& surface, TPoint p) = 0;
  virtual void MoveTo(TGLSurface& surface, TPoint p) = 0;
  virtual void Release(TGLSurface& surface, TPoint p) = 0;
  /// Clicks the right button at a point of a GL surface.
  virtual void RightClick(TGLSurface& surface, TPoint p) = 0;
  /// Presses the right button at from, moves over the middle to to and releases it there.
  virtual void RightDrag(TGLSurface& surface, TPoint from, TPoint to) = 0;
  /// Chooses, with the keyboard, the item at index among the shown items of a pop-up menu
  /// that the program opened.
  virtual void ChooseOpenMenuItem(TPopupMenu& menu, int index) = 0;
  /// Clicks the left button at a point of a control, in its own pixels.
  virtual void ClickAt(TControl& control, TPoint p) = 0;
  /// Clicks the middle of a control of a shown form where the X server draws the form, not
  /// where the toolkit reports it (headless: as ClickButton or ClickAt would).
  virtual void ClickWhereDrawn(TForm& form, TControl& control) = 0;
  /// Clicks the right button at a point of a control, in its own pixels.
  virtual void RightClickAt(TControl& control, TPoint p) = 0;
  /// Moves the pointer onto a point of a control, no button held.
  virtual void Hover(TControl& control, TPoint p) = 0;
  /// Presses the left button at from, moves over the middle to to and releases it there
  /// (a GL surface too).
  virtual void Drag(TControl& control, TPoint from, TPoint to) = 0;
  /// Opens the list of a combo box and closes it again.
  virtual void ShowItems(TComboBox& combo) = 0;
  /// Turns the mouse wheel one notch over a point of a control (a GL surface too).
  virtual void Wheel(TControl& control, TPoint p, bool down) = 0;
  /// The colour a painted control shows at a point: on a display as read from the screen,
  /// headless as its painting recorded it (clDefault where it painted nothing).
  virtual TColor ColorAt(TControl& control, TPoint p) = 0;
};

/// The backend under test, installed on first use, and its user.
TUser& User();

/// Handles events until the condition holds; false after a few seconds without it.
bool WaitUntil(const std::function<bool()>& condition);
/// Handles events for a while: what real input set going has arrived afterwards.
void Settle();
/// Runs act from whatever event loop runs (a modal one too) once ready holds, asking every
/// 20 ms. After 10 s without it, it gives up and fails the test with "<what> within 10 s".
void WhenReady(std::function<bool()> ready, std::function<void()> act, std::string what);
/// The shown modal form of that caption, or nullptr.
TForm* ShownModalForm(const std::string& caption);

}  // namespace kavrino::ui::testing
