#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/analysis_commands.h"
#include "app/edit_commands.h"
#include "app/file_commands.h"
#include "app/query_commands.h"
#include "app/side_tree_view.h"
#include "app/view_commands.h"
#include "app/view_gesture.h"
#include "model/graph.h"
#include "session/step_runner.h"
#include "session/wait_panel.h"
#include "ui/button.h"
#include "ui/caption_fit.h"
#include "ui/combo_box.h"
#include "ui/custom_tab_control.h"
#include "ui/edit.h"
#include "ui/form.h"
#include "ui/gl_surface.h"
#include "ui/image_list.h"
#include "ui/menu.h"
#include "ui/open_dialog.h"
#include "ui/panel.h"
#include "ui/scroll_bar.h"
#include "ui/splitter.h"
#include "ui/status_bar.h"
#include "ui/tree_view.h"

namespace kavrino {

class TSession;
class TWorkSpace;
class TVertexPropertyForm;
struct TViewControls;

/// The side tree's tabs, in their order.
enum TSideTab { stAll, stPaths, stRings, stSearch };

/// What the main window is started with.
struct TMainFormOptions {
  /// Where the log, the settings and the plug-ins live; ends with '/'.
  std::string ProgramFolder;
  /// The program's arguments without the program name; exactly one names a network file to
  /// open at start.
  std::vector<std::string> Params;
};

/// The main window: one network per tab, the OpenGL view with its scroll bars and zoom box,
/// the side panel, the menus and tool buttons, the wait panel of the step runner and the
/// status bar with the knowledge-base connection. It owns the workspaces; the current
/// workspace is always the selected tab's. UI thread only; workers reach it only through
/// queued calls.
class TMainForm : public ui::TForm {
 public:
  /// Creates the window and everything it owns: opens the log ("Start at "), loads the
  /// plug-ins and the settings (which may connect to the knowledge base), makes the first
  /// workspace, fills the Layout menu and opens the file named by a single argument. Starts
  /// the session's step runner, which shows this window's wait panel.
  TMainForm(ui::TComponent* owner, TSession& session, TMainFormOptions options);
  /// Cancels running work, frees every workspace and logs "Stop at ".
  ~TMainForm() override;
  /// Lays the tool bar out again so that every button shows its caption whole.
  void TextsChanged() override;

  // --- window state (main_form_state.cpp) ---

  /// Turns the controls that start work (the File and Options menus, the open button, the
  /// side tree and with it the tab strips, the view) on or off.
  void EnableMainControls(bool Enabled);
  /// Turns the commands that need a network on or off; Undo also needs an undo record.
  void EnableGraphCommands(bool Enabled);
  /// The connection state and the knowledge-base source in the status bar.
  void ShowConnectionState(bool Connected);
  /// Draws the current network now (only clears while it is being replaced or changed);
  /// Mode 1 marks the follow-up redraw of a paint as done. Paint failures are logged.
  void RedrawGraph(int Mode);
  /// The scroll bars and the zoom box show the view transform's values.
  void ApplyViewControls(const TViewControls& c);

  // --- tabs (network_tabs.cpp) ---

  /// Opens a new tab through the "+" tab; its empty workspace becomes current.
  void NewTab();
  void TabGraphWSChanging(ui::TComponent& sender, bool& allowChange);
  void TabGraphWSChange(ui::TComponent& sender);
  void MenuCloseTabClick(ui::TComponent& sender);
  void MenuRenameTabClick(ui::TComponent& sender);

  // --- after-procedures (after_procedures.cpp) ---

  /// After the network changed: found paths, rings and search hits go, Undo follows the undo
  /// records, the graph commands follow the network, the view is redrawn.
  void AfterGraphChanged();
  /// After a layout or a save: the graph commands follow the network, the view is redrawn.
  void AfterLayout();
  /// After connecting: the side tree shows the base's types, the graph commands follow the
  /// network, the view is redrawn.
  void AfterConnect();

  // --- command groups (command_hosts.cpp) ---

  TFileCommands& File();
  TEditCommands& Edit();
  /// The View and Layout commands.
  TViewCommands& View();
  TAnalysisCommands& Analysis();
  /// The knowledge-base commands.
  TQueryCommands& Queries();

  // --- commands that open a small window (window_commands.cpp) ---

  void MenuLayoutPropertiesClick(ui::TComponent& sender);
  void MenuAboutClick(ui::TComponent& sender);
  /// Writes the settings file; a failure says "Can not save configuration" and why.
  void SaveSettingsOrWarn();
  /// Styles the edges of the path or ring the side tree's menu was opened on.
  void MenuHighLightClick(ui::TComponent& sender);
  /// Settings: the options dialog, modally.
  void MenuOptionsClick(ui::TComponent& sender);
  /// Opens a property window for the object or interaction under the view's menu point
  /// (MenuProperty) or for the side tree's node (MenuPropertyTree).
  void MenuPropertyClick(ui::TComponent& sender);
  /// Makes a property window, adds it to PropertyWindows and gives it its captions.
  TVertexPropertyForm* OpenPropertyWindow();
  /// Takes the closed window, which frees itself, out of PropertyWindows.
  void RemovePropertyWindow(TVertexPropertyForm& window);
  /// The open property windows, oldest first.
  const std::vector<TVertexPropertyForm*>& OpenPropertyWindows() const { return PropertyWindows; }

  // --- the view's mouse, wheel and keys (view_input.cpp) ---

  void OpenGLControlMouseDown(ui::TComponent& sender, ui::TMouseButton button,
                              ui::TShiftState shift, int x, int y);
  void OpenGLControlMouseMove(ui::TComponent& sender, ui::TShiftState shift, int x, int y);
  void OpenGLControlMouseUp(ui::TComponent& sender, ui::TMouseButton button, ui::TShiftState shift,
                            int x, int y);
  void OpenGLControlMouseLeave(ui::TComponent& sender);
  void OpenGLControlMouseWheelDown(ui::TComponent& sender, ui::TShiftState shift, ui::TPoint p);
  void OpenGLControlMouseWheelUp(ui::TComponent& sender, ui::TShiftState shift, ui::TPoint p);
  /// Also the side tree's key handler: Insert adds objects, Delete hides the selection.
  void OpenGLControlKeyDown(ui::TComponent& sender, ui::TKey& key, ui::TShiftState shift);
  /// Ends the current gesture (pan, rubber band or drag).
  void EndMouseAction();
  /// The gesture under way in the view.
  const TViewGesture& ViewGesture() { return Gesture(); }

  // --- the side tree (side_tree.cpp) ---

  void FillTreeAll();
  void FillTreePaths();
  void FillTreeRings();
  void FillTreeSearch();
  /// Selects side tab i ("All", "Paths", "Rings", "Search") and fills the tree for it.
  void ShowSideTab(int i);
  /// The tree's selection becomes the nodes of the workspace's selected vertices.
  void SyncTreeSelection();
  void ClearTreeSelection();
  void SelectTreeNode(TVertex vertex);
  void UnselectTreeNode(TVertex vertex);
  void SelectOnlyTreeNode(TVertex vertex);
  /// "Open in separate tab" on a path or ring node.
  void MenuOpenTabPathClick(ui::TComponent& sender);
  /// The side tabs change only while the tree is enabled and nothing runs.
  void TabControlChanging(ui::TComponent& sender, bool& allowChange);
  void TabControlChange(ui::TComponent& sender);
  /// The name search: the hits of the search box's mask on tab "Search".
  void SpeedButtonSearchClick(ui::TComponent& sender);
  /// The user's tree selection becomes the network's selection.
  void VTreeViewChange(ui::TComponent& sender);
  /// Selects the first selected node's vertex alone and centres the view on it.
  void VTreeViewDblClick(ui::TComponent& sender);
  /// Opens TreePopupMenu with the items that fit the node under the pointer.
  void VTreeViewGetPopupMenu(ui::TComponent& sender, ui::TTreeNode* node, ui::TPoint screen);
  /// The side tree's nodes and their records.
  TSideTreeView& SideTree() { return *sideTree_; }

  /// The workspace of tab i (the "+" tab has none).
  TWorkSpace* WorkSpaceAt(int i) const { return WorkSpaces.at(std::size_t(i)).get(); }
  int WorkSpaceCount() const { return int(WorkSpaces.size()); }
  TStepRunner& Runner() { return *runner_; }
  /// Set while the current workspace's network is being replaced or laid out.
  const std::atomic<bool>& Loading() const { return loading_; }

  ui::TMainMenu* MainMenu;
  ui::TMenuItem *MenuFile, *MenuConnect, *MenuQueryWizard, *MenuPathQueryWizard, *MenuAddObjects,
      *MenuOpenXML, *MenuSaveXML, *MenuImageSave, *MenuSavePathways, *MenuSaveCycles, *MenuCloseTab,
      *MenuRenameTab, *MenuExit;
  ui::TMenuItem *MenuEdit, *MenuUndo, *MenuSelectAll, *MenuSelectNeighbour, *MenuInvertSelection,
      *MenuHideSelected, *MenuHideUnConnected, *MenuFilter, *MenuIntelligentFilter,
      *MenuPathwayFilter, *MenuCircleFilter, *MenuExpandMain, *MenuUnion, *MenuIntersect;
  ui::TMenuItem *MenuView, *MenuShowNames, *MenuShowConnections, *MenuShowScore, *MenuFitOnScreen;
  ui::TMenuItem *MenuLayout, *MenuSelectLayout, *MenuLayoutAll, *MenuLayoutSelected,
      *MenuItemStraight, *MenuLayoutProperties;
  ui::TMenuItem *MenuAnalysis, *MenuOrientedGraph, *MenuFindCircles, *MenuFindPaths,
      *MenuFundamentalRings;
  ui::TMenuItem *MenuOptions, *MenuSettings;
  ui::TMenuItem *MenuHelp, *MenuAbout;
  /// The view's context menu; its Tag holds the index of the vertex it is about.
  ui::TPopupMenu* OGLPopupMenu;
  ui::TMenuItem *MenuMarkObject, *MenuMarkSelected, *MenuUnMarkSelected, *MenuExpand, *MenuProperty;
  /// The side tree's context menu; its Tag holds the index of the path or ring it is about.
  ui::TPopupMenu* TreePopupMenu;
  ui::TMenuItem *MenuReset, *MenuHighLight, *MenuOpenTabPath, *MenuSelectPath, *MenuMarkObjectTree,
      *MenuMarkSelectedTree, *MenuUnMarkSelectedTree, *MenuExpandTree, *MenuPropertyTree;

  ui::TPanel* ToolPanel;
  ui::TButton *SBOpenXML, *SBSaveXML, *SBSaveImage, *SBQueryWizard, *SBPathQueryWizard, *SBUndo,
      *SBHideSelected, *SBFilter, *SBExpand, *SBReLayout, *SBFitOnScreen;
  ui::TComboBox* ScaleBox;
  ui::TButton* ButtonCloseTab;
  /// The tool buttons and the zoom box, left to right.
  ui::TCaptionRow ToolRow;

  ui::TPanel* TreePanel;
  ui::TEdit* EditSearch;
  ui::TButton* SpeedButtonSearch;
  ui::TTreeView* VTreeView;
  /// The side tabs "All", "Paths", "Rings", "Search" below the tree.
  ui::TTabControl* TabControl;
  /// The object types' pictures, as the tree shows them.
  ui::TImageList* TypeIconList;
  ui::TSplitter* Splitter1;
  ui::TPanel* WorkPanel;
  ui::TTabControl* TabGraphWS;
  ui::TPanel* DrawPanel;
  ui::TGLSurface* OpenGLControl;
  ui::TScrollBar *HScroll, *VScroll;
  TWaitPanel* PanelWait;
  ui::TStatusBar* StatusBar;
  ui::TOpenDialog* OpenDialog;
  ui::TSaveDialog* SaveDialog;

 private:
  // Building the controls (main_form_controls.cpp).
  /// A handler of this window as an event.
  ui::TNotifyEvent Handler(void (TMainForm::*handler)(ui::TComponent&));
  /// A command of one of the groups as an event.
  template <class TGroup>
  ui::TNotifyEvent Command(TGroup& (TMainForm::*group)(), void (TGroup::*command)()) {
    return [this, group, command](ui::TComponent&) { ((this->*group)().*command)(); };
  }
  /// The item shows the object's new mark.
  ui::TNotifyEvent MarkObjectHandler();
  void BuildMenus();
  void BuildFileMenu(ui::TMenuItem* bar);
  void BuildEditMenu(ui::TMenuItem* bar);
  void BuildViewAndLayoutMenus(ui::TMenuItem* bar);
  void BuildPopupMenus();
  void BuildToolBar();
  void BuildSidePanel();
  void BuildWorkPanel();
  void FillLayoutMenu();
  /// The side tabs around the tree, and the tree's and the search button's events.
  void BuildSideTree();
  /// The tree's pictures from the object types' icons.
  void LoadTreeIcons();

  // Handlers of the view and the side panel (main_form_state.cpp).
  void FormCloseQuery(ui::TComponent& sender, bool& canClose);
  void OpenGLControlPaint(ui::TComponent& sender);
  void OpenGLControlResize(ui::TComponent& sender);
  void DrawPanelResize(ui::TComponent& sender);
  void HScrollChange(ui::TComponent& sender);
  void VScrollChange(ui::TComponent& sender);
  void ScaleBoxEditingDone(ui::TComponent& sender);
  void EditSearchEnter(ui::TComponent& sender);
  void EditSearchExit(ui::TComponent& sender);
  void EditSearchKeyPress(ui::TComponent& sender, char& key);

  /// Runs the call later on the UI thread, unless the window is gone by then. Any thread.
  void Queue(std::function<void()> call);
  /// Installs a workspace that an open step read into the current tab.
  void InstallOpened(std::unique_ptr<TWorkSpace> ws);
  /// After a file brought its own object types: their pictures, and a scene built anew.
  void ReloadTypeIcons();
  /// Connects with the settings and shows the outcome in the status bar; once connected the
  /// query wizard starts afresh. True when connected.
  bool ConnectAndShowState();
  /// The type pictures and the scene anew, the view back at its start around the network.
  void RebuildScene();
  void SetCloseCommandsEnabled();
  /// The window's part in the guard against a second piece of work.
  void CommandsSwitched(bool enabled, TWork work);
  /// Shows a fill in the side tree and mirrors the selection into it.
  void FillTree(TSideForest forest);
  /// Scrolls the view so that the vertex is at its centre.
  void CentreViewOn(TVertex v);

  // The command groups and their hosts (command_hosts.h).
  struct TCommandGroups;
  std::unique_ptr<TCommandGroups> groups_;

  // The view's gestures (view_input.cpp).
  friend class TMainFormGestureHost;
  TViewGesture& Gesture();
  /// Draws the current network into the view's back buffer, whose depth picking reads;
  /// false when there is no context or nothing to draw.
  bool DrawForPicking();
  /// The rubber band over the frame just drawn, while one is being drawn.
  void DrawRubberBand();

  TMainFormOptions options_;
  std::vector<std::unique_ptr<TWorkSpace>> WorkSpaces;
  /// Owned by the window, so that the ones still open go with it.
  std::vector<TVertexPropertyForm*> PropertyWindows;
  int TabCounter = 1;
  std::atomic<bool> loading_{false};
  bool RedrawQueued = false;
  /// The view's context holds the scene's lists and textures.
  bool sceneBuilt_ = false;
  TSession& session_;
  TStepRunner* runner_ = nullptr;  ///< the session keeps it
  std::unique_ptr<TSideTreeView> sideTree_;
  TCommandGuard::TRegistration commands_;
  /// The network may be drawn while the running steps only read it (saves and exports).
  bool drawDuringRun_ = false;
  std::unique_ptr<TViewGestureHost> gestureHost_;
  std::unique_ptr<TViewGesture> gesture_;
  /// Queued calls check it, so none reaches a destroyed window.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace kavrino
