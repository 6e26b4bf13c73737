// The main window's controls: menus, tool bar, side panel and the network view.

#include <algorithm>
#include <optional>

#include "app/main_form.h"

#include "dialogs/properties/vertex_property_form.h"
#include "model/common_variables.h"
#include "model/register.h"
#include "model/resource_strings.h"

namespace kavrino {

using namespace ui;

namespace {

// Creates a menu item and appends it to parent, so the order of the calls is the order on screen.
// The owner is the window, while parent is the menu the item appears in. Items that only open a
// submenu leave out onClick, and items without a key leave out shortCut.
TMenuItem* AddItem(TComponent* owner, TMenuItem* parent, std::string_view name,
                   std::string_view caption, TNotifyEvent onClick = nullptr,
                   TShortCut shortCut = {}) {
  auto* item = New<TMenuItem>(owner, name);
  item->SetCaption(caption);
  item->SetShortCut(shortCut);
  item->OnClick = std::move(onClick);
  parent->Add(item);
  return item;
}

// The caption "-" is what makes the item a dividing line. It has no name and is not kept, because
// nothing here refers to it again.
void AddSeparator(TComponent* owner, TMenuItem* parent) {
  AddItem(owner, parent, "", "-");
}

// Top and height are the same for all tool buttons: 3 + 28 = 31, which leaves 3 pixels below them
// in the 34 pixel high tool panel. For buttons that join ToolRow, left and width are only starting
// values, because Arrange lays the row out again.
TButton* AddToolButton(TComponent* owner, TWinControl* parent, std::string_view name,
                       std::string_view caption, int left, int width, TNotifyEvent onClick) {
  auto* button = New<TButton>(owner, name);
  button->SetCaption(caption);
  button->SetFlat(true);
  button->SetBounds(left, 3, width, 28);
  button->SetParent(parent);
  button->OnClick = std::move(onClick);
  return button;
}

}  // namespace

// Fits handlers that take nothing but the sender; events with further arguments get a lambda of
// their own where they are assigned. The result holds a plain pointer to the window, so it must
// not be called once the window is gone. The destructor therefore destroys the components itself.
TNotifyEvent TMainForm::Handler(void (TMainForm::*handler)(TComponent&)) {
  return [this, handler](TComponent& sender) { (this->*handler)(sender); };
}

// Serves the mark item of both context menus, which is why the item to update is taken from the
// sender and not from a member.
TNotifyEvent TMainForm::MarkObjectHandler() {
  return [this](TComponent& sender) {
    // MarkObject may answer with no value; the item's check then stays as it was.
    const std::optional<bool> marked = Edit().MarkObject();
    if (auto* item = dynamic_cast<TMenuItem*>(&sender); item && marked) item->SetChecked(*marked);
  };
}

// Creates the menu bar, both context menus and the file dialogs. Entries of the bar appear in the
// order in which they are added here: File, Edit, View, Layout, Analysis, Options, Help. The
// handlers find their command group only when they are clicked, through File(), Edit() and the
// like.
void TMainForm::BuildMenus() {
  MainMenu = New<TMainMenu>(this, "MainMenu");
  TMenuItem* bar = MainMenu->Items();
  BuildFileMenu(bar);
  BuildEditMenu(bar);
  BuildViewAndLayoutMenus(bar);

  MenuAnalysis = AddItem(this, bar, "MenuAnalysis", ResourceText(rsanalysis));
  MenuOrientedGraph =
      AddItem(this, MenuAnalysis, "MenuOrientedGraph", ResourceText(rsorientedgraph),
              Command(&TMainForm::View, &TViewCommands::ToggleOriented));
  // Can carry a check mark but is not given the AutoCheck that the names and score items have, so
  // setting the check is left to code.
  MenuOrientedGraph->SetCheckItem(true);
  AddSeparator(this, MenuAnalysis);
  MenuFindCircles = AddItem(this, MenuAnalysis, "MenuFindCircles", ResourceText(rsfindcircles),
                            Command(&TMainForm::Analysis, &TAnalysisCommands::FindCircles));
  MenuFindPaths = AddItem(this, MenuAnalysis, "MenuFindPaths", ResourceText(rsfindpaths),
                          Command(&TMainForm::Analysis, &TAnalysisCommands::FindPaths));
  MenuFundamentalRings =
      AddItem(this, MenuAnalysis, "MenuFundamentalRings", ResourceText(rsfindfundamentalrings),
              Command(&TMainForm::Analysis, &TAnalysisCommands::FundamentalRings));

  MenuOptions = AddItem(this, bar, "MenuOptions", ResourceText(rsoptions));
  MenuSettings = AddItem(this, MenuOptions, "MenuSettings", ResourceText(rssettings),
                         Handler(&TMainForm::MenuOptionsClick));
  MenuHelp = AddItem(this, bar, "MenuHelp", ResourceText(rshelp));
  MenuAbout = AddItem(this, MenuHelp, "MenuAbout", ResourceText(rsabout),
                      Handler(&TMainForm::MenuAboutClick));
  // The bar is attached to the window after it has been filled.
  SetMenu(MainMenu);
  BuildPopupMenus();

  OpenDialog = New<TOpenDialog>(this, "OpenDialog");
  OpenDialog->SetTitle(ResourceText(rstitleopendialog));
  SaveDialog = New<TSaveDialog>(this, "SaveDialog");
  SaveDialog->SetTitle(ResourceText(rstitlesavedialog));
  // Goes to the File group, so that a change of type in the open save dialog is handled by the
  // same object that runs the saving commands.
  SaveDialog->OnTypeChange = Command(&TMainForm::File, &TFileCommands::SaveTypeChanged);
}

// Fills the File menu, whose entries are split between two groups: connecting, the wizards and
// adding objects belong to Queries, while opening and saving belong to File. The tab entries and
// Exit are handled by the window itself.
void TMainForm::BuildFileMenu(TMenuItem* bar) {
  MenuFile = AddItem(this, bar, "MenuFile", ResourceText(rsfile));
  MenuConnect = AddItem(this, MenuFile, "MenuConnect", ResourceText(rsconnect),
                        Command(&TMainForm::Queries, &TQueryCommands::Connect));
  MenuQueryWizard =
      AddItem(this, MenuFile, "MenuQueryWizard", ResourceText(rsquerywizard),
              Command(&TMainForm::Queries, &TQueryCommands::QueryWizard), {'Q', ssCtrl});
  MenuPathQueryWizard =
      AddItem(this, MenuFile, "MenuPathQueryWizard", ResourceText(rspathwaywizard),
              Command(&TMainForm::Queries, &TQueryCommands::PathwayWizard));
  MenuAddObjects = AddItem(this, MenuFile, "MenuAddObjects", ResourceText(rsaddobjects),
                           Command(&TMainForm::Queries, &TQueryCommands::AddObjects));
  AddSeparator(this, MenuFile);
  MenuOpenXML = AddItem(this, MenuFile, "MenuOpenXML", ResourceText(rsopen),
                        Command(&TMainForm::File, &TFileCommands::Open), {'O', ssCtrl});
  MenuSaveXML = AddItem(this, MenuFile, "MenuSaveXML", ResourceText(rssaveas),
                        Command(&TMainForm::File, &TFileCommands::SaveNetwork), {'S', ssCtrl});
  MenuImageSave = AddItem(this, MenuFile, "MenuImageSave", ResourceText(rssaveimage),
                          Command(&TMainForm::File, &TFileCommands::SavePicture));
  // Command can bind only methods without parameters, so this item and the next use lambdas to
  // pass the flag: true saves the shortest pathways, false the cycles.
  MenuSavePathways =
      AddItem(this, MenuFile, "MenuSavePathways", ResourceText(rssaveshortestpathways),
              [this](TComponent&) { File().SaveFoundPaths(true); });
  MenuSaveCycles = AddItem(this, MenuFile, "MenuSaveCycles", ResourceText(rssavecycles),
                           [this](TComponent&) { File().SaveFoundPaths(false); });
  AddSeparator(this, MenuFile);
  MenuCloseTab = AddItem(this, MenuFile, "MenuCloseTab", ResourceText(rsclosetab),
                         Handler(&TMainForm::MenuCloseTabClick));
  MenuRenameTab = AddItem(this, MenuFile, "MenuRenameTab", ResourceText(rsrenametab),
                          Handler(&TMainForm::MenuRenameTabClick));
  AddSeparator(this, MenuFile);
  // Takes the same way out as closing the window, so FormCloseQuery can hold it back while a run
  // is busy and close later.
  MenuExit =
      AddItem(this, MenuFile, "MenuExit", ResourceText(rsexit), [this](TComponent&) { Close(); });
}

// Fills the Edit menu. Its place in the menu does not decide which group handles a command: Expand
// goes to Queries, and Union and Intersect go to Analysis, so a change to these must be made there
// and not in TEditCommands.
void TMainForm::BuildEditMenu(TMenuItem* bar) {
  MenuEdit = AddItem(this, bar, "MenuEdit", ResourceText(rsedit));
  MenuUndo = AddItem(this, MenuEdit, "MenuUndo", ResourceText(rsundo),
                     Command(&TMainForm::Edit, &TEditCommands::Undo), {'Z', ssCtrl});
  AddSeparator(this, MenuEdit);
  MenuSelectAll = AddItem(this, MenuEdit, "MenuSelectAll", ResourceText(rsselectall),
                          Command(&TMainForm::Edit, &TEditCommands::SelectAll), {'A', ssCtrl});
  MenuSelectNeighbour =
      AddItem(this, MenuEdit, "MenuSelectNeighbour", ResourceText(rsselectneighbours),
              Command(&TMainForm::Edit, &TEditCommands::SelectNeighbours), {'N', ssCtrl});
  MenuInvertSelection =
      AddItem(this, MenuEdit, "MenuInvertSelection", ResourceText(rsinvertselection),
              Command(&TMainForm::Edit, &TEditCommands::InvertSelection), {'I', ssCtrl});
  AddSeparator(this, MenuEdit);
  // Shares its command with the tool button SBHideSelected, so the key, the menu and the button
  // behave alike.
  MenuHideSelected =
      AddItem(this, MenuEdit, "MenuHideSelected", ResourceText(rshideselected),
              Command(&TMainForm::Edit, &TEditCommands::HideSelected), {'X', ssCtrl});
  MenuHideUnConnected =
      AddItem(this, MenuEdit, "MenuHideUnConnected", ResourceText(rshideunconnected),
              Command(&TMainForm::Edit, &TEditCommands::HideUnconnected), {'H', ssCtrl});
  AddSeparator(this, MenuEdit);
  MenuFilter = AddItem(this, MenuEdit, "MenuFilter", ResourceText(rsfilter),
                       Command(&TMainForm::Edit, &TEditCommands::Filter), {'F', ssCtrl});
  MenuIntelligentFilter =
      AddItem(this, MenuEdit, "MenuIntelligentFilter", ResourceText(rsintelligentfilter2),
              Command(&TMainForm::Edit, &TEditCommands::IntelligentFilter));
  MenuPathwayFilter =
      AddItem(this, MenuEdit, "MenuPathwayFilter", ResourceText(rsshortestpathwayfilter),
              Command(&TMainForm::Edit, &TEditCommands::PathwayFilter));
  MenuCircleFilter = AddItem(this, MenuEdit, "MenuCircleFilter", ResourceText(rscirclefilter),
                             Command(&TMainForm::Edit, &TEditCommands::CircleFilter));
  AddSeparator(this, MenuEdit);
  // The same Expand command is bound in four places: here, in both context menus and on the tool
  // button. A changed signature or a new precondition affects them all.
  MenuExpandMain = AddItem(this, MenuEdit, "MenuExpandMain", ResourceText(rsexpand),
                           Command(&TMainForm::Queries, &TQueryCommands::Expand));
  AddSeparator(this, MenuEdit);
  MenuUnion = AddItem(this, MenuEdit, "MenuUnion", ResourceText(rsuniongraph),
                      Command(&TMainForm::Analysis, &TAnalysisCommands::Union));
  MenuIntersect = AddItem(this, MenuEdit, "MenuIntersect", ResourceText(rsintersectgraph),
                          Command(&TMainForm::Analysis, &TAnalysisCommands::Intersect));
}

// Fills the View and Layout menus. The list of layouts under MenuSelectLayout stays empty at this
// point; FillLayoutMenu adds to it later.
void TMainForm::BuildViewAndLayoutMenus(TMenuItem* bar) {
  MenuView = AddItem(this, bar, "MenuView", ResourceText(rsview));
  MenuShowNames = AddItem(this, MenuView, "MenuShowNames", ResourceText(rsshownames),
                          Command(&TMainForm::View, &TViewCommands::ShowNamesChanged));
  MenuShowConnections =
      AddItem(this, MenuView, "MenuShowConnections", ResourceText(rsshowconnections),
              Command(&TMainForm::Analysis, &TAnalysisCommands::ToggleShowConnections));
  // Starts unchecked, and its command belongs to the Analysis group although the item sits in the
  // View menu.
  MenuShowConnections->SetCheckItem(true);
  MenuShowScore = AddItem(this, MenuView, "MenuShowScore", ResourceText(rsshowconnectionscore),
                          Command(&TMainForm::View, &TViewCommands::ShowScoreChanged));
  // Both items flip their own check on a click and start out checked. MenuShowConnections is left
  // out because it gets neither setting.
  for (TMenuItem* item : {MenuShowNames, MenuShowScore}) {
    item->SetAutoCheck(true);
    item->SetChecked(true);
  }
  AddSeparator(this, MenuView);
  MenuFitOnScreen = AddItem(this, MenuView, "MenuFitOnScreen", ResourceText(rsfitonscreen),
                            Command(&TMainForm::View, &TViewCommands::FitOnScreen));

  MenuLayout = AddItem(this, bar, "MenuLayout", ResourceText(rslayout));
  // Has no handler, since it only holds the submenu of layouts. It must exist before
  // FillLayoutMenu runs.
  MenuSelectLayout =
      AddItem(this, MenuLayout, "MenuSelectLayout", ResourceText(rsselectlayouttype));
  MenuLayoutAll = AddItem(this, MenuLayout, "MenuLayoutAll", ResourceText(rslayoutall),
                          Command(&TMainForm::View, &TViewCommands::LayoutAll));
  MenuLayoutSelected =
      AddItem(this, MenuLayout, "MenuLayoutSelected", ResourceText(rslayoutselected),
              Command(&TMainForm::View, &TViewCommands::LayoutSelected));
  MenuItemStraight =
      AddItem(this, MenuLayout, "MenuItemStraight", ResourceText(rsstraightrelations),
              Command(&TMainForm::View, &TViewCommands::Straighten), {'D', ssCtrl});
  AddSeparator(this, MenuLayout);
  MenuLayoutProperties =
      AddItem(this, MenuLayout, "MenuLayoutProperties", ResourceText(rslayoutproperties),
              Handler(&TMainForm::MenuLayoutPropertiesClick));
}

// Creates the context menus of the view and of the side tree. Several commands appear in both, but
// each menu has items of its own, those of the tree with names ending in Tree, so that their state
// can be set separately. A command added to one menu does not show up in the other by itself.
void TMainForm::BuildPopupMenus() {
  OGLPopupMenu = New<TPopupMenu>(this, "OGLPopupMenu");
  TMenuItem* view = OGLPopupMenu->Items();
  MenuMarkObject = AddItem(this, view, "MenuMarkObject", ResourceText(rsmark), MarkObjectHandler());
  // Lets the item show the mark that MarkObjectHandler reports back.
  MenuMarkObject->SetCheckItem(true);
  MenuMarkSelected = AddItem(this, view, "MenuMarkSelected", ResourceText(rsmarkselected),
                             Command(&TMainForm::Edit, &TEditCommands::MarkSelected));
  MenuUnMarkSelected = AddItem(this, view, "MenuUnMarkSelected", ResourceText(rsunmarkselected),
                               Command(&TMainForm::Edit, &TEditCommands::UnmarkSelected));
  MenuExpand = AddItem(this, view, "MenuExpand", ResourceText(rsexpandmenu),
                       Command(&TMainForm::Queries, &TQueryCommands::Expand));
  MenuProperty = AddItem(this, view, "MenuProperty", ResourceText(rsproperty),
                         Handler(&TMainForm::MenuPropertyClick));

  TreePopupMenu = New<TPopupMenu>(this, "TreePopupMenu");
  TMenuItem* tree = TreePopupMenu->Items();
  // This item and the next three have no counterpart in the view's menu: they deal with found
  // paths and rings, which only the tree lists as nodes.
  MenuReset = AddItem(this, tree, "MenuReset", ResourceText(rsresethighlight),
                      Command(&TMainForm::Analysis, &TAnalysisCommands::Reset));
  MenuHighLight = AddItem(this, tree, "MenuHighLight", ResourceText(rshighlight),
                          Handler(&TMainForm::MenuHighLightClick));
  MenuOpenTabPath = AddItem(this, tree, "MenuOpenTabPath", ResourceText(rsopeninseparatetab),
                            Handler(&TMainForm::MenuOpenTabPathClick));
  MenuSelectPath = AddItem(this, tree, "MenuSelectPath", ResourceText(rsselect),
                           Command(&TMainForm::Analysis, &TAnalysisCommands::SelectPath));
  MenuMarkObjectTree =
      AddItem(this, tree, "MenuMarkObjectTree", ResourceText(rsmark), MarkObjectHandler());
  // Checked separately from MenuMarkObject: a click here updates only this item, because the
  // handler changes its sender.
  MenuMarkObjectTree->SetCheckItem(true);
  MenuMarkSelectedTree = AddItem(this, tree, "MenuMarkSelectedTree", ResourceText(rsmarkselected),
                                 Command(&TMainForm::Edit, &TEditCommands::MarkSelected));
  MenuUnMarkSelectedTree =
      AddItem(this, tree, "MenuUnMarkSelectedTree", ResourceText(rsunmarkselected),
              Command(&TMainForm::Edit, &TEditCommands::UnmarkSelected));
  MenuExpandTree = AddItem(this, tree, "MenuExpandTree", ResourceText(rsexpand),
                           Command(&TMainForm::Queries, &TQueryCommands::Expand));
  MenuPropertyTree = AddItem(this, tree, "MenuPropertyTree", ResourceText(rsproperty),
                             Handler(&TMainForm::MenuPropertyClick));
}

// Adds one radio item for each entry of GraphLayouts. The constructor calls this after LoadPlugins
// and not from BuildMenus, so that the list is read once the plug-ins have been loaded. With three
// layouts the items get the tags 0, 1 and 2 and the first is checked; with none the submenu stays
// empty.
void TMainForm::FillLayoutMenu() {
  for (std::size_t i = 0; i < GraphLayouts.size(); ++i) {
    auto* item = New<TMenuItem>(this, "");
    item->SetCaption(GraphLayouts[i].Name);
    item->SetAutoCheck(true);
    item->SetRadioItem(true);
    // All items share one group, so that checking one layout unchecks the others.
    item->SetGroupIndex(2);
    // The tag is the layout's index in GraphLayouts, so entries must keep their positions once the
    // menu has been filled.
    item->SetTag(std::intptr_t(i));
    item->SetChecked(i == 0);
    // Reads the index from the clicked item, so the same lambda serves all of them.
    item->OnClick = [this](TComponent& sender) { View().ChooseLayout(std::int32_t(sender.Tag())); };
    MenuSelectLayout->Add(item);
  }
}

// Creates the tool bar. The starting positions leave 2 pixels between related buttons and more
// between groups: Open ends at 4 + 60 = 64 and Save starts at 66, while Image ends at 128 + 60 =
// 188 and Query starts at 196. ToolRow then arranges the buttons by their captions.
void TMainForm::BuildToolBar() {
  ToolPanel = New<TPanel>(this, "ToolPanel");
  ToolPanel->SetBevelOuter(TBevel::None);
  // The constructor has set the window's bounds by now, so Width() gives its starting width of
  // 1000.
  ToolPanel->SetBounds(0, 0, Width(), 34);
  ToolPanel->SetAlign(TAlign::Top);
  ToolPanel->SetParent(this);
  SBOpenXML = AddToolButton(this, ToolPanel, "SBOpenXML", ResourceText(rsopen2), 4, 60,
                            Command(&TMainForm::File, &TFileCommands::Open));
  SBSaveXML = AddToolButton(this, ToolPanel, "SBSaveXML", ResourceText(rssave), 66, 60,
                            Command(&TMainForm::File, &TFileCommands::SaveNetwork));
  SBSaveImage = AddToolButton(this, ToolPanel, "SBSaveImage", ResourceText(rsimage), 128, 60,
                              Command(&TMainForm::File, &TFileCommands::SavePicture));
  SBQueryWizard = AddToolButton(this, ToolPanel, "SBQueryWizard", ResourceText(rsquerybutton), 196,
                                60, Command(&TMainForm::Queries, &TQueryCommands::QueryWizard));
  SBPathQueryWizard =
      AddToolButton(this, ToolPanel, "SBPathQueryWizard", ResourceText(rspathwaybutton), 258, 68,
                    Command(&TMainForm::Queries, &TQueryCommands::PathwayWizard));
  SBUndo = AddToolButton(this, ToolPanel, "SBUndo", ResourceText(rsundo), 334, 56,
                         Command(&TMainForm::Edit, &TEditCommands::Undo));
  SBHideSelected = AddToolButton(this, ToolPanel, "SBHideSelected", ResourceText(rshidebutton), 392,
                                 52, Command(&TMainForm::Edit, &TEditCommands::HideSelected));
  SBFilter = AddToolButton(this, ToolPanel, "SBFilter", ResourceText(rsfilter), 446, 52,
                           Command(&TMainForm::Edit, &TEditCommands::Filter));
  SBExpand = AddToolButton(this, ToolPanel, "SBExpand", ResourceText(rsexpand), 500, 66,
                           Command(&TMainForm::Queries, &TQueryCommands::Expand));
  SBReLayout = AddToolButton(this, ToolPanel, "SBReLayout", ResourceText(rslayout), 572, 64,
                             Command(&TMainForm::View, &TViewCommands::LayoutAll));
  SBFitOnScreen = AddToolButton(this, ToolPanel, "SBFitOnScreen", ResourceText(rsfit), 638, 50,
                                Command(&TMainForm::View, &TViewCommands::FitOnScreen));
  // The hints reuse the captions of the matching menu items, which can say more than the short
  // texts on the buttons.
  SBOpenXML->SetHint(ResourceText(rsopen));
  SBSaveXML->SetHint(ResourceText(rssaveas));
  SBSaveImage->SetHint(ResourceText(rssaveimage));
  SBQueryWizard->SetHint(ResourceText(rsquerywizard));
  SBPathQueryWizard->SetHint(ResourceText(rspathwaywizard));
  SBUndo->SetHint(ResourceText(rsundo));
  SBHideSelected->SetHint(ResourceText(rshideselected));
  SBFilter->SetHint(ResourceText(rsfilter));
  SBExpand->SetHint(ResourceText(rsexpand));
  SBReLayout->SetHint(ResourceText(rslayoutall));
  SBFitOnScreen->SetHint(ResourceText(rsfitonscreen));
  ScaleBox = New<TComboBox>(this, "ScaleBox");
  ScaleBox->SetHint(ResourceText(rsscale));
  // Allows zoom values that are not in the list; they arrive through OnEditingDone.
  ScaleBox->SetEditable(true);
  for (const char* zoom :
       {"10%", "25%", "50%", "75%", "100%", "150%", "200%", "400%", "800%", "1600%"})
    ScaleBox->Items().Add(zoom);
  // The list was filled through Items() directly, so the box is told about the change before its
  // text is set.
  ScaleBox->ItemsChanged();
  // A first value only: RefreshViewControls, at the end of the window's constructor, brings the
  // view's own values.
  ScaleBox->SetText("100%");
  ScaleBox->SetBounds(698, 4, 90, 26);
  ScaleBox->SetParent(ToolPanel);
  ScaleBox->OnEditingDone = Handler(&TMainForm::ScaleBoxEditingDone);
  // A zoom picked from the list applies at once, not only on Enter or focus loss.
  ScaleBox->OnSelect = Handler(&TMainForm::ScaleBoxEditingDone);
  // The order of the calls is the order in the row. A new tool button has to be added here as
  // well, or Arrange will not move it when captions grow.
  for (TButton* button : {SBOpenXML, SBSaveXML, SBSaveImage, SBQueryWizard, SBPathQueryWizard,
                          SBUndo, SBHideSelected, SBFilter, SBExpand, SBReLayout, SBFitOnScreen})
    ToolRow.Add(button);
  // Added last, so the zoom box forms the right end of the row, which TextsChanged uses to work
  // out the width needed.
  ToolRow.Add(ScaleBox, false);
  ToolRow.Arrange();
  // Stands outside ToolRow, at the right edge of the panel. In a window 1000 wide it starts at 968
  // and ends at 996, which leaves a margin of 4.
  ButtonCloseTab = AddToolButton(this, ToolPanel, "ButtonCloseTab", ResourceText(rsclosetabbutton),
                                 Width() - 32, 28, Handler(&TMainForm::MenuCloseTabClick));
  ButtonCloseTab->SetHint(ResourceText(rsclosetab));
  // Keeps the distance to the right edge when the window changes its width, so the button needs no
  // new position after TextsChanged widens the window.
  ButtonCloseTab->SetAnchors(akTop | akRight);
}

// Runs the base class's part first, then fits the controls to the captions as they are now. The
// row must be arranged before its right end is read, and the open property windows are passed the
// change at the end.
void TMainForm::TextsChanged() {
  TForm::TextsChanged();
  ToolRow.Arrange();
  // A longer tool bar widens the window, so that it does not run under the close-tab button.
  const int needed = ToolRow.Right() + 8 + ButtonCloseTab->Width() + 4;
  // Only ever widens. With the row ending at 970 and a button of 28, needed is 970 + 8 + 28 + 4 =
  // 1010, so a window of 1000 grows by 10; one of 1200 stays as it is.
  if (Width() < needed) SetWidth(needed);
  // The search button takes the room its caption needs from the edit beside it.
  const int button = std::max(34, SpeedButtonSearch->PreferredSize().Width);
  // The button's right edge stays at 198 and the edit, which starts at 2, ends 2 pixels before the
  // button. A button of 50 starts at 148 and the edit becomes 144 wide, ending at 146. The
  // smallest width, 34, gives the bounds set in BuildSidePanel.
  SpeedButtonSearch->SetBounds(198 - button, 3, button, 26);
  EditSearch->SetWidth(194 - button);
  for (TVertexPropertyForm* window : PropertyWindows)
    window->TextsChanged();
}

// Creates the status bar, the left panel with the search box above the tree, and the splitter
// beside it. The controls are made before the code that connects them: BuildSideTree attaches
// events to the tree and the search button, so both must exist by then.
void TMainForm::BuildSidePanel() {
  StatusBar = New<TStatusBar>(this, "StatusBar");
  StatusBar->SetParent(this);
  StatusBar->AddPanel(150);
  StatusBar->AddPanel(120);

  TreePanel = New<TPanel>(this, "TreePanel");
  TreePanel->SetBevelOuter(TBevel::None);
  TreePanel->SetBounds(0, 0, 200, 100);
  TreePanel->SetAlign(TAlign::Left);
  TreePanel->SetParent(this);
  auto* searchPanel = New<TPanel>(this, "SearchPanel");
  searchPanel->SetBevelOuter(TBevel::None);
  searchPanel->SetBounds(0, 0, 200, 32);
  // Docked at the top, so that the tree, aligned to Client, gets the room below it.
  searchPanel->SetAlign(TAlign::Top);
  searchPanel->SetParent(TreePanel);
  EditSearch = New<TEdit>(this, "EditSearch");
  EditSearch->SetText(ResourceText(rssearch2));
  // These bounds and those of the search button fill the panel's width of 200 with margins of 2.
  // TextsChanged repeats the same figures, so a change here has to be made there too.
  EditSearch->SetBounds(2, 3, 160, 26);
  EditSearch->SetParent(searchPanel);
  EditSearch->OnEnter = Handler(&TMainForm::EditSearchEnter);
  EditSearch->OnExit = Handler(&TMainForm::EditSearchExit);
  // The key is passed on by reference, so that the handler can change it. Handler fits only events
  // that carry the sender alone.
  EditSearch->OnKeyPress = [this](TComponent& sender, char& key) {
    EditSearchKeyPress(sender, key);
  };
  SpeedButtonSearch = New<TButton>(this, "SpeedButtonSearch");
  SpeedButtonSearch->SetCaption(ResourceText(rsgo));
  SpeedButtonSearch->SetFlat(true);
  SpeedButtonSearch->SetBounds(164, 3, 34, 26);
  SpeedButtonSearch->SetParent(searchPanel);
  VTreeView = New<TTreeView>(this, "VTreeView");
  VTreeView->SetAlign(TAlign::Client);
  VTreeView->SetParent(TreePanel);
  BuildSideTree();

  Splitter1 = New<TSplitter>(this, "Splitter1");
  // Starts where the tree panel ends, at 200. Both are aligned to the left, so this position puts
  // the splitter on the right of the tree.
  Splitter1->SetBounds(200, 0, 5, 100);
  Splitter1->SetAlign(TAlign::Left);
  Splitter1->SetParent(this);
}

// Creates the network area as nested panels: WorkPanel holds the tab strip, the strip holds
// DrawPanel, and DrawPanel holds the scroll bars, the view and the wait panel. There is a single
// view for all tabs, so a change of tab has to change the workspace that is drawn, not the
// control. The constructor needs PanelWait right after this, to start the runner.
void TMainForm::BuildWorkPanel() {
  WorkPanel = New<TPanel>(this, "WorkPanel");
  WorkPanel->SetBevelOuter(TBevel::None);
  WorkPanel->SetAlign(TAlign::Client);
  WorkPanel->SetParent(this);
  TabGraphWS = New<TTabControl>(this, "TabGraphWS");
  TabGraphWS->SetAlign(TAlign::Client);
  TabGraphWS->SetParent(WorkPanel);
  // The handler gets allow by reference and can refuse the change of tab; OnChange below is a
  // separate event.
  TabGraphWS->OnChanging = [this](TComponent& sender, bool& allow) {
    TabGraphWSChanging(sender, allow);
  };
  TabGraphWS->OnChange = Handler(&TMainForm::TabGraphWSChange);
  DrawPanel = New<TPanel>(this, "DrawPanel");
  DrawPanel->SetBevelOuter(TBevel::None);
  DrawPanel->SetAlign(TAlign::Client);
  // The parent is the tab control itself and not a page, so the drawing area stays in place
  // whichever tab is selected.
  DrawPanel->SetParent(TabGraphWS);
  DrawPanel->OnResize = Handler(&TMainForm::DrawPanelResize);
  HScroll = New<TScrollBar>(this, "HScroll");
  HScroll->SetBounds(0, 0, 100, 17);
  HScroll->SetAlign(TAlign::Bottom);
  HScroll->SetParent(DrawPanel);
  HScroll->OnChange = Handler(&TMainForm::HScrollChange);
  VScroll = New<TScrollBar>(this, "VScroll");
  VScroll->SetKind(TScrollBarKind::Vertical);
  VScroll->SetBounds(0, 0, 17, 100);
  VScroll->SetAlign(TAlign::Right);
  VScroll->SetParent(DrawPanel);
  VScroll->OnChange = Handler(&TMainForm::VScrollChange);
  // Both bars get the same steps, so that the view scrolls alike in either direction.
  for (TScrollBar* bar : {HScroll, VScroll}) {
    bar->SetSmallChange(10);
    bar->SetLargeChange(100);
  }
  OpenGLControl = New<TGLSurface>(this, "OpenGLControl");
  // Fills what the two scroll bars leave free in DrawPanel.
  OpenGLControl->SetAlign(TAlign::Client);
  OpenGLControl->SetParent(DrawPanel);
  OpenGLControl->OnPaint = Handler(&TMainForm::OpenGLControlPaint);
  OpenGLControl->OnResize = Handler(&TMainForm::OpenGLControlResize);
  // The mouse, wheel and key events carry more than the sender, so each is passed on by a lambda
  // with its full arguments; painting, resizing and leaving can use Handler.
  OpenGLControl->OnMouseDown = [this](TComponent& sender, TMouseButton button, TShiftState shift,
                                      int x, int y) {
    OpenGLControlMouseDown(sender, button, shift, x, y);
  };
  OpenGLControl->OnMouseMove = [this](TComponent& sender, TShiftState shift, int x, int y) {
    OpenGLControlMouseMove(sender, shift, x, y);
  };
  OpenGLControl->OnMouseUp = [this](TComponent& sender, TMouseButton button, TShiftState shift,
                                    int x,
                                    int y) { OpenGLControlMouseUp(sender, button, shift, x, y); };
  OpenGLControl->OnMouseLeave = Handler(&TMainForm::OpenGLControlMouseLeave);
  OpenGLControl->OnMouseWheelDown = [this](TComponent& sender, TShiftState shift, TPoint p) {
    OpenGLControlMouseWheelDown(sender, shift, p);
  };
  OpenGLControl->OnMouseWheelUp = [this](TComponent& sender, TShiftState shift, TPoint p) {
    OpenGLControlMouseWheelUp(sender, shift, p);
  };
  // The key goes on by reference, so that a change made by OpenGLControlKeyDown reaches the
  // control.
  OpenGLControl->OnKeyDown = [this](TComponent& sender, TKey& key, TShiftState shift) {
    OpenGLControlKeyDown(sender, key, shift);
  };
  // Made after the view, so that it lies above it.
  PanelWait = new TWaitPanel(this);
  // Has to come before Centre, which places the panel within its parent; under DrawPanel it
  // appears over the network and not over the menus or the side tree.
  PanelWait->SetParent(DrawPanel);
  PanelWait->Centre();
}

}  // namespace kavrino
