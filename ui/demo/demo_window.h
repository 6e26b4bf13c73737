/*
 * Declares a form that offers its controls as public pointers, so that outside code can reach them
 * by name. The constructor runs the private build methods, which create the controls and store
 * them here. AddSlot makes one row of the scroll box, and ViewPaint draws the GL view whenever it
 * asks for a paint.
 */
#pragma once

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
#include "ui/image_list.h"
#include "ui/label.h"
#include "ui/list_box.h"
#include "ui/memo.h"
#include "ui/menu.h"
#include "ui/page_control.h"
#include "ui/paint_box.h"
#include "ui/panel.h"
#include "ui/scroll_bar.h"
#include "ui/scroll_box.h"
#include "ui/speed_button.h"
#include "ui/splitter.h"
#include "ui/status_bar.h"
#include "ui/string_grid.h"
#include "ui/track_bar.h"
#include "ui/tree_view.h"

namespace kavrino::ui::demo {

/// One window with a control of every kind, laid out the same in every build.
class TDemoWindow : public TForm {
 public:
  explicit TDemoWindow(TComponent* owner);

  // These have no initial value and are set while the constructor runs. The form owns the
  // controls, so do not delete one through its pointer.
  TMainMenu* MainMenu;
  TMenuItem* MenuFile;
  TMenuItem* MenuOpen;
  TMenuItem* MenuShowNames;
  TMenuItem* MenuExit;
  TPanel* TreePanel;
  TTreeView* Tree;
  TSplitter* Splitter;
  TPanel* WorkPanel;
  TTabControl* Tabs;
  TGLSurface* View;
  TScrollBar* HScroll;
  TScrollBar* VScroll;
  TPageControl* Pages;
  TButton* ButtonOK;
  TLabel* LabelName;
  TEdit* EditName;
  TEdit* EditPassword;
  TComboBox* ComboType;
  TCheckBox* CheckDirect;
  TSpinEdit* SpinLevel;
  TFloatSpinEdit* SpinCentrality;
  TTrackBar* TrackCentrality;
  TCheckGroup* CheckTypes;
  TStringGrid* Grid;
  THtmlView* Html;
  TMemo* Notes;
  TStatusBar* StatusBar;
  TImageList* ArImageList;
  TScrollBox* SlotBox;
  TListBox* StyleList;
  TComboBox* ComboDirection;
  TPaintBox* BorderShape;

 private:
  void BuildMenu();
  void BuildSide();
  void BuildWork();
  void BuildPages();
  void BuildDrawing(TTabSheet* sheet);
  // Uses ArImageList, SlotBox and, on a click, StatusBar, so these must exist first.
  void AddSlot(int index);
  void ViewPaint(TComponent& sender);
};

}  // namespace kavrino::ui::demo
