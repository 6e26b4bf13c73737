#pragma once

#include <functional>
#include <string>

#include "ui/button.h"
#include "ui/check_box.h"
#include "ui/custom_tab_control.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/gl_surface.h"
#include "ui/html_view.h"
#include "ui/menu.h"
#include "ui/scroll_bar.h"
#include "ui/splitter.h"
#include "ui/string_grid.h"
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
  virtual void PressKey(TForm& form, TKey key, TShiftState shift) = 0;
  /// Clicks into an edit and types the text at its end.
  virtual void Type(TEdit& edit, const std::string& text) = 0;
  /// Opens the first node of a tree.
  virtual void ExpandFirstNode(TTreeView& tree) = 0;
  /// Opens a node on screen with a click on its expander, which selects nothing.
  virtual void ClickExpander(TTreeView& tree, TTreeNode& node) = 0;
  /// Clicks a row of a grid (below the title row).
  virtual void ClickGridRow(TStringGrid& grid, int row) = 0;
  /// Clicks a node of a tree that is on screen; with ssCtrl the node is added to the
  /// selection or taken from it.
  virtual void ClickTreeNode(TTreeView& tree, TTreeNode& node, TShiftState shift = 0) = 0;
  virtual void DoubleClickGridRow(TStringGrid& grid, int row) = 0;
  virtual void DoubleClickTreeNode(TTreeView& tree, TTreeNode& node) = 0;
  /// Clicks a node with the right button, which asks for its context menu.
  virtual void RightClickTreeNode(TTreeView& tree, TTreeNode& node) = 0;
  /// Drags a splitter by pixels (right or down positive).
  virtual void DragSplitter(TSplitter& splitter, int pixels) = 0;
  /// Clicks a point of an HTML view's page.
  virtual void ClickPage(THtmlView& view, TPoint p) = 0;
  /// Makes the next file dialog titled title accept the name typed into it (in its folder);
  /// call it before the dialog runs.
  virtual void AnswerFileDialog(const std::string& title, const std::string& name) = 0;
  /// Makes the next file dialog titled title go away with Escape.
  virtual void CancelFileDialog(const std::string& title) = 0;
  /// Makes the next message box titled title go away with Return (its default button) or
  /// Escape.
  virtual void AnswerMessageBox(const std::string& title, TKey key) = 0;
  /// Mouse on a GL surface; points in the surface's pixels, possibly outside it.
  virtual void DoubleClick(TGLSurface& surface, TPoint p) = 0;
  virtual void Press(TGLSurface& surface, TPoint p) = 0;
  virtual void MoveTo(TGLSurface& surface, TPoint p) = 0;
  virtual void Release(TGLSurface& surface, TPoint p) = 0;
};

/// The backend under test, installed on first use, and its user.
TUser& User();

/// Handles events until the condition holds; false after a few seconds without it.
bool WaitUntil(const std::function<bool()>& condition);
/// Handles events for a while: what real input set going has arrived afterwards.
void Settle();

}  // namespace kavrino::ui::testing
