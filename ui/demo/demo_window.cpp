/*
 * Builds a form full of controls and sample data, all within the constructor. The build steps
 * nest: BuildWork ends with BuildPages, which calls BuildDrawing, which calls AddSlot for each
 * slot. New makes each control with the form as owner, while SetParent says where it is shown, so
 * a button on a page still belongs to the form. The event handlers are lambdas that read the
 * form's members when the event comes.
 */
#include "ui/demo/demo_window.h"

#include <GL/gl.h>

#include <cstdlib>
#include <string>

namespace kavrino::ui::demo {

// The member pointers have no value until their build step has run, so a step may use only what an
// earlier one made.
TDemoWindow::TDemoWindow(TComponent* owner) : TForm(owner) {
  SetName("DemoWindow");
  SetCaption("Kavrino widgets");
  SetBounds(0, 0, 900, 600);
  BuildMenu();
  StatusBar = New<TStatusBar>(this, "StatusBar");
  StatusBar->SetParent(this);
  StatusBar->AddPanel(150);
  StatusBar->AddPanel(120);
  StatusBar->SetPanelText(0, "Disconnected");
  StatusBar->SetPanelText(1, "StandAlong");
  BuildSide();
  BuildWork();
}

void TDemoWindow::BuildMenu() {
  MainMenu = New<TMainMenu>(this, "MainMenu");
  MenuFile = New<TMenuItem>(this, "MenuFile");
  MenuFile->SetCaption("File");
  MainMenu->Items()->Add(MenuFile);
  MenuOpen = New<TMenuItem>(this, "MenuOpenXML");
  MenuOpen->SetCaption("Open ...");
  // TForm::NativeKeyDown finds this item for Ctrl+O once SetMenu has given the form its menu.
  MenuOpen->SetShortCut({'O', ssCtrl});
  MenuFile->Add(MenuOpen);
  MenuShowNames = New<TMenuItem>(this, "MenuShowNames");
  MenuShowNames->SetCaption("Show names");
  MenuShowNames->SetAutoCheck(true);
  MenuShowNames->SetChecked(true);
  MenuFile->Add(MenuShowNames);
  MenuExit = New<TMenuItem>(this, "MenuExit");
  MenuExit->SetCaption("Exit");
  // Goes through Close, so OnCloseQuery can still refuse; closing the main form then ends the
  // program.
  MenuExit->OnClick = [this](TComponent&) { Close(); };
  MenuFile->Add(MenuExit);
  SetMenu(MainMenu);
}

void TDemoWindow::BuildSide() {
  TreePanel = New<TPanel>(this, "TreePanel");
  TreePanel->SetBevelOuter(TBevel::None);
  TreePanel->SetBounds(0, 0, 171, 100);
  TreePanel->SetAlign(TAlign::Left);
  TreePanel->SetParent(this);
  Tree = New<TTreeView>(this, "VTreeView");
  Tree->SetAlign(TAlign::Client);
  Tree->SetParent(TreePanel);
  TTreeNode* group = Tree->AddChild(nullptr, "Protein (2)");
  Tree->AddChild(group, "TP53");
  // This node has no child yet; the flag lets it be expanded, and OnExpanding below then gives it
  // one.
  Tree->AddChild(group, "MDM2")->HasChildren = true;
  Tree->AddChild(nullptr, "Relations (1)");
  Tree->OnExpanding = [this](TComponent&, TTreeNode& node) { Tree->AddChild(&node, "Synonyms"); };
  Splitter = New<TSplitter>(this, "Splitter1");
  // Left equals the width of TreePanel, 171, which puts the splitter at the panel's right edge;
  // change the two together.
  Splitter->SetBounds(171, 0, 5, 100);
  Splitter->SetAlign(TAlign::Left);
  Splitter->SetParent(this);
}

// Stacks Tabs above Pages in WorkPanel. The scroll bars and the GL view are children of Tabs
// itself, not of one tab, so switching tabs leaves the same three controls in place.
void TDemoWindow::BuildWork() {
  WorkPanel = New<TPanel>(this, "WorkPanel");
  WorkPanel->SetBevelOuter(TBevel::None);
  WorkPanel->SetAlign(TAlign::Client);
  WorkPanel->SetParent(this);
  Tabs = New<TTabControl>(this, "TabGraphWS");
  Tabs->SetBounds(0, 0, 300, 250);
  Tabs->SetAlign(TAlign::Top);
  Tabs->SetParent(WorkPanel);
  Tabs->AddTab("Graph 1");
  Tabs->AddTab("Graph 2");
  Tabs->AddTab("+");
  HScroll = New<TScrollBar>(this, "HScroll");
  HScroll->SetBounds(0, 0, 100, 17);
  HScroll->SetAlign(TAlign::Bottom);
  HScroll->SetParent(Tabs);
  VScroll = New<TScrollBar>(this, "VScroll");
  VScroll->SetKind(TScrollBarKind::Vertical);
  VScroll->SetBounds(0, 0, 17, 100);
  VScroll->SetAlign(TAlign::Right);
  VScroll->SetParent(Tabs);
  for (TScrollBar* bar : {HScroll, VScroll}) {
    bar->SetRange(-500, 500);
    bar->SetPageSize(300);
    bar->SetSmallChange(10);
    bar->SetLargeChange(100);
  }
  View = New<TGLSurface>(this, "OpenGLControl");
  View->SetAlign(TAlign::Client);
  View->SetParent(Tabs);
  View->OnPaint = [this](TComponent& sender) { ViewPaint(sender); };
  BuildPages();
}

void TDemoWindow::BuildPages() {
  Pages = New<TPageControl>(this, "PageControl");
  Pages->SetAlign(TAlign::Client);
  Pages->SetParent(WorkPanel);
  auto* controls = New<TTabSheet>(this, "TabControls");
  controls->SetCaption("Controls");
  controls->SetPageControl(Pages);
  auto* lists = New<TTabSheet>(this, "TabLists");
  lists->SetCaption("Lists");
  lists->SetPageControl(Pages);
  auto* drawing = New<TTabSheet>(this, "TabDrawing");
  drawing->SetCaption("Drawing");
  drawing->SetPageControl(Pages);
  Pages->SetActivePageIndex(0);
  BuildDrawing(drawing);

  LabelName = New<TLabel>(this, "LabelName");
  LabelName->SetCaption("Synonym");
  LabelName->SetBounds(8, 12, 70, 20);
  LabelName->SetParent(controls);
  EditName = New<TEdit>(this, "EditSynonym");
  EditName->SetText("TP53");
  EditName->SetBounds(80, 8, 150, 26);
  EditName->SetParent(controls);
  EditPassword = New<TEdit>(this, "EditPassword");
  EditPassword->SetPassword(true);
  EditPassword->SetText("secret");
  EditPassword->SetBounds(240, 8, 120, 26);
  EditPassword->SetParent(controls);
  ComboType = New<TComboBox>(this, "ComboBoxType");
  for (const char* item : {"Any", "Protein", "Gene"})
    ComboType->Items().Add(item);
  // The items went straight into the list, so the control is told once after the loop, and before
  // an index picks from the new list.
  ComboType->ItemsChanged();
  ComboType->SetItemIndex(1);
  ComboType->SetBounds(370, 8, 120, 26);
  ComboType->SetParent(controls);
  CheckDirect = New<TCheckBox>(this, "OnlyDirect");
  CheckDirect->SetCaption("Direct relations only");
  CheckDirect->SetChecked(true);
  CheckDirect->SetBounds(8, 44, 180, 24);
  CheckDirect->SetParent(controls);
  SpinLevel = New<TSpinEdit>(this, "SpinEditSynLevel");
  SpinLevel->SetRange(0, 1);
  SpinLevel->SetValue(1);
  SpinLevel->SetBounds(200, 42, 60, 26);
  SpinLevel->SetParent(controls);
  SpinCentrality = New<TFloatSpinEdit>(this, "FloatSpinEditCentrality");
  // The step of 0.001 needs this: with the default 2 places, Normal would round 0.101, one step
  // above 0.1, back to 0.1.
  SpinCentrality->SetDecimalPlaces(6);
  SpinCentrality->SetRange(0, 1);
  SpinCentrality->SetIncrement(0.001);
  SpinCentrality->SetValue(0.1);
  SpinCentrality->SetBounds(270, 42, 110, 26);
  SpinCentrality->SetParent(controls);
  TrackCentrality = New<TTrackBar>(this, "TrackBarCentrality");
  // Counts in millionths to match the 6 decimal places of SpinCentrality: 100000 of 1000000 is
  // 0.1, the value set there.
  TrackCentrality->SetRange(0, 1000000);
  TrackCentrality->SetPosition(100000);
  TrackCentrality->SetBounds(390, 42, 100, 26);
  TrackCentrality->SetParent(controls);
  ButtonOK = New<TButton>(this, "ButtonOK");
  ButtonOK->SetCaption("OK");
  ButtonOK->SetBounds(500, 8, 80, 28);
  ButtonOK->SetParent(controls);
  CheckTypes = New<TCheckGroup>(this, "CheckObjectType");
  CheckTypes->SetCaption("Types");
  CheckTypes->SetColumns(2);
  CheckTypes->SetBounds(8, 76, 572, 10);
  for (const char* item : {"Protein", "Gene", "Metabolite", "Disease"})
    CheckTypes->Items().Add(item);
  CheckTypes->ItemsChanged();
  CheckTypes->SetAllChecked(true);
  // Must follow SetAllChecked, which would tick it again; index 2 is Metabolite.
  CheckTypes->SetChecked(2, false);
  CheckTypes->SetParent(controls);

  Grid = New<TStringGrid>(this, "SynGrid");
  Grid->SetColCount(3);
  Grid->SetRowCount(3);
  const char* cells[3][3] = {
      {"Name", "Type", "Level"}, {"TP53", "Protein", "0"}, {"MDM2", "Gene", "1"}};
  // The table is written row by row, but SetCells takes the column first, so cells[1][0], TP53,
  // goes to column 0 of row 1.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      Grid->SetCells(c, r, cells[r][c]);
  Grid->SetColWidth(0, 120);
  Grid->SetColWidth(1, 90);
  Grid->SetColWidth(2, 50);
  Grid->SetBounds(8, 150, 280, 140);
  Grid->SetParent(controls);
  Html = New<THtmlView>(this, "HtmlPanel");
  Html->SetBounds(300, 150, 280, 140);
  Html->SetParent(controls);
  Notes = New<TMemo>(this, "MemoSynonyms");
  Notes->SetText("p53\ncellular tumor antigen p53");
  Notes->SetBounds(8, 8, 280, 120);
  Notes->SetParent(lists);
  Html->SetHtml(
      "<html><body bgcolor=\"#FFFFE0\"><b>Objects:</b><br/>TP53 (Homo sapiens)<br/><br/>"
      "<table border=\"0\" width=\"100%\"><tr valign=top><td><b>Interaction types:</b><br/>"
      "binding</td><td><b>Databases:</b><br/>IntAct <a href=\"x\">&gt;&gt;&gt;</a></td></tr>"
      "</table></body></html>");
}

namespace {
// Draws a filled arrowhead on a transparent 16 by 16 image, in rows 4 to 11 and columns 2 to 13.
// The integer division gives how far a column reaches from row 8: pointing right, column 6 reaches
// 4 and fills all eight rows, column 9 reaches 2 and fills rows 6 to 10, and column 13 reaches 0,
// the tip.
TBitmap Arrow(std::uint32_t argb, bool right) {
  TBitmap b{16, 16, std::vector<std::uint32_t>(256, 0)};
  for (int y = 4; y < 12; ++y)
    for (int x = 2; x < 14; ++x)
      if (std::abs(y - 8) <= (right ? 14 - x : x - 2) / 2) b.Pixels[std::size_t(y * 16 + x)] = argb;
  return b;
}
}  // namespace

// The images come first because AddSlot and ComboDirection both use ArImageList. Their order
// counts: image i belongs to item i of ComboDirection, grey for Any, then the blue arrows to the
// right and to the left.
void TDemoWindow::BuildDrawing(TTabSheet* sheet) {
  ArImageList = New<TImageList>(this, "ArImageList");
  ArImageList->Add(Arrow(0xFF808080, true));
  ArImageList->Add(Arrow(0xFF2060C0, true));
  ArImageList->Add(Arrow(0xFF2060C0, false));
  SlotBox = New<TScrollBox>(this, "ScrollBox");
  SlotBox->SetBounds(8, 8, 300, 180);
  SlotBox->SetParent(sheet);
  for (int i = 0; i < 4; ++i)
    AddSlot(i);

  StyleList = New<TListBox>(this, "StyleList");
  StyleList->SetStyle(TListBoxStyle::OwnerDrawFixed);
  StyleList->SetItemHeight(15);
  for (const char* item : {"_____", "_ _ _", "_ . _"})
    StyleList->Items().Add(item);
  StyleList->ItemsChanged();
  StyleList->SetItemIndex(0);
  StyleList->SetBounds(320, 8, 120, 60);
  StyleList->SetParent(sheet);
  StyleList->OnDrawItem = [](TWinControl&, TCanvas& c, int index, const TRect& r, TOwnerDrawState) {
    // One pattern for each item of StyleList, found by index; a new item needs an entry here, or
    // the lambda reads past the array.
    static constexpr std::uint16_t kStyles[] = {0xFFFF, 0xFF00, 0xFE10};
    c.FillRect(r);
    c.Pen = {clBlack, 2, kStyles[index]};
    c.Line({r.Left + 5, r.Top + r.Height / 2}, {r.Right() - 5, r.Top + r.Height / 2});
  };

  ComboDirection = New<TComboBox>(this, "ComboBoxDirection");
  ComboDirection->SetStyle(TComboBoxStyle::OwnerDrawFixed);
  for (const char* item : {"Any", "Left to right", "Right to left"})
    ComboDirection->Items().Add(item);
  ComboDirection->ItemsChanged();
  ComboDirection->SetItemIndex(1);
  ComboDirection->SetBounds(320, 80, 160, 28);
  ComboDirection->SetParent(sheet);
  ComboDirection->OnDrawItem = [this](TWinControl&, TCanvas& c, int index, const TRect& r,
                                      TOwnerDrawState) {
    c.FillRect(r);
    c.Draw(r.Left, r.Top, *ArImageList, index);
    c.TextOut(r.Left + 18, r.Top, ComboDirection->Items().Strings(index));
  };

  BorderShape = New<TPaintBox>(this, "BorderShape");
  BorderShape->SetBounds(320, 120, 160, 32);
  BorderShape->SetParent(sheet);
  BorderShape->OnPaint = [this](TComponent&, TCanvas& c) {
    c.Brush.Style = TBrushStyle::Clear;
    c.Pen = {0x9E9E9E, 2};
    // Inset by half the pen's width, so the stroke stays inside the box: 160 by 32 gives 158 by 30
    // at 1, 1.
    c.RoundRect({1, 1, BorderShape->Width() - 2, BorderShape->Height() - 2}, 8);
  };
}

void TDemoWindow::AddSlot(int index) {
  auto* slot = New<TPanel>(this, "");
  slot->SetBevelOuter(TBevel::None);
  // Slots are 60 high and lie 61 apart, which leaves a gap of 1; the fourth ends at 243, beyond
  // the box's height of 180, so there is something to scroll.
  slot->SetBounds(0, index * 61, 280, 60);
  slot->SetParent(SlotBox);
  slot->OnPaint = [slot, index](TComponent&, TCanvas& c) {
    c.Brush.Style = TBrushStyle::Clear;
    c.Pen = {index % 2 ? clRed : clGreen, 3};
    c.Rectangle({2, 2, slot->Width() - 4, slot->Height() - 4});
  };
  auto* button = New<TSpeedButton>(this, "");
  button->SetBounds(10, 12, 36, 36);
  // Wraps round the three images, so slot 3 shows image 0 again.
  button->SetImage(ArImageList, index % 3);
  button->SetParent(slot);
  auto* number = New<TSpeedButton>(this, "");
  number->SetCaption(std::to_string(index + 1));
  number->SetFlat(true);
  number->SetBounds(56, 12, 36, 36);
  number->SetParent(slot);
  number->OnClick = [this, index](TComponent&) {
    StatusBar->SetPanelText(1, "Slot " + std::to_string(index + 1));
  };
}

void TDemoWindow::ViewPaint(TComponent&) {
  if (!View->MakeCurrent()) return;
  glViewport(0, 0, View->Width(), View->Height());
  glClearColor(0.2f, 0.4f, 0.8f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glBegin(GL_TRIANGLES);
  glColor3f(1, 1, 1);
  // No matrix is set here, so with GL's initial ones the view spans -1 to 1 both ways: in a view
  // of 400 by 200 this corner lands 100 from the left and 50 from the bottom.
  glVertex2f(-0.5f, -0.5f);
  glVertex2f(0.5f, -0.5f);
  glVertex2f(0, 0.5f);
  glEnd();
  View->SwapBuffers();
}

}  // namespace kavrino::ui::demo
