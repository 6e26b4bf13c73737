// The property windows driven as a user would, from the view's and the side tree's menus:
// without a display and on each widget set.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/main_form.h"
#include "dialogs/properties/vertex_property_form.h"
#include "model/common_variables.h"
#include "model/resource_strings.h"
#include "model/workspace.h"
#include "session/translation.h"
#include "tests/app/app_test_support.h"
#include "tests/app/main_window_gui_fixture.h"
#include "tests/files/files_test_support.h"
#include "tests/support/x_window.h"
#include "tests/ui/support/user.h"
#include "ui/application.h"
#include "ui/clipboard.h"
#include "ui/headless_backend.h"
#include "ui/recording_canvas.h"

namespace kavrino {
namespace {

using namespace ui;
using ui::testing::Settle;
using ui::testing::User;
using ui::testing::WaitUntil;

// The macro has to expand to a string literal, because it is joined with the path by literal
// concatenation.
const std::string kExample = KAVRINO_EXAMPLES_DIR "/p53-pathway.zel";
// Compared character for character with the clipboard, where the page's own copy adds " >>>" after
// it and the copy button does not.
const std::string kSentence = "The TP53 gene encodes Cellular tumor antigen p53.";
const std::string kPubMedAddress = "https://pubmed.ncbi.nlm.nih.gov/37138125/";

class VertexPropertyGuiTest : public MainWindowGuiFixture {
 protected:
  // The headless backend keeps its recorded messages beyond one test, and a test here expects
  // exactly one, so they are dropped at the end. With a real widget set there is no such backend
  // and the pointer is null.
  ~VertexPropertyGuiTest() override {
    if (THeadlessBackend* headless = HeadlessBackend()) headless->Messages.clear();
  }
  // The network is usable only when both waits are over: the layout command is enabled and the
  // side tree has nodes. Tests look up vertices and tree nodes straight after this call.
  void StartOnExample() {
    Start({kExample});
    ASSERT_TRUE(WaitUntil([&] { return form->MenuLayoutProperties->IsEnabled(); }));
    ASSERT_TRUE(WaitUntil([&] { return form->VTreeView->Count() > 0; }));
  }
  // The arguments the recording browser got; waits for them and clears them.
  std::string BrowserArguments(const std::string& script) const {
    // The recorder script writes its arguments to a file named after itself, so the same script
    // path finds them again.
    const std::string out = script + ".out";
    // On a timeout the returned text matches no expected arguments, so the caller's comparison
    // fails and shows the cause.
    if (!WaitUntil([&] { return std::filesystem::exists(out); })) return "(browser not started)";
    const std::string args = ReadFileBytes(out);
    // With the old file gone, the next call waits for a new browser start instead of reading these
    // arguments again.
    std::filesystem::remove(out);
    return args;
  }
  // The position of an item among the shown items of an open menu.
  static int ShownIndex(TPopupMenu& menu, TMenuItem& item) {
    // Hidden items take no place in an open menu and are not counted: with a visible, a hidden and
    // then the wanted item, the result is 1, not 2.
    int index = 0;
    for (int i = 0; i < menu.Items()->Count(); ++i) {
      TMenuItem* shown = menu.Items()->Items(i);
      if (shown == &item) return index;
      if (shown->Visible()) ++index;
    }
    ADD_FAILURE() << "no such item";
    return 0;
  }
  // The side tree's node of a vertex, with the groups above it opened.
  TTreeNode& TreeNode(TVertex v) {
    TTreeView& tree = *form->VTreeView;
    // Filled by FindPath from the root node down to the vertex's own node. It stays empty after a
    // root without the vertex, which lets the loop go on to the next root.
    std::vector<TTreeNode*> path;
    for (int i = 0; i < tree.Count() && path.empty(); ++i)
      FindPath(*tree.Items(i), v, path);
    if (path.empty()) {
      ADD_FAILURE() << "no node for " << v->Prop->Name.view();
      return *tree.Items(0);
    }
    // Groups are opened from the outside in, since an inner group can be clicked only when those
    // above it are open. The last entry is the vertex's node itself and is left as it is.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
      TTreeNode& group = *path[i];
      // The expander toggles, so clicking it on an open group would close it.
      if (!group.Expanded()) User().ClickExpander(tree, group);
      EXPECT_TRUE(WaitUntil([&] { return group.Expanded(); }));
    }
    Settle();
    return *path.back();
  }
  // The groups' nodes are made with the tree, so the path is found without opening them.
  bool FindPath(TTreeNode& node, TVertex v, std::vector<TTreeNode*>& path) {
    // The node is entered on trial: it stays in the path when the vertex is it or lies below it,
    // and is taken off again otherwise. A failed search thus leaves the path as it was.
    path.push_back(&node);
    const TNodeData& data = TSideTreeView::Data(node);
    if (data.Vertex == v) return true;
    // Only groups and relation types are searched further. The children of other nodes are passed
    // over, so a vertex shown only below another vertex is not found.
    if (data.Kind == nkGroup || data.Kind == nkRelationType)
      for (int i = 0; i < node.Count(); ++i)
        if (FindPath(*node.Items(i), v, path)) return true;
    path.pop_back();
    return false;
  }
  // After the browser started the main window has the focus and lies above the window.
  void Refocus(TVertexPropertyForm& window) {
    window.BringToFront();
    User().Show(window);
  }
  TVertexPropertyForm& OpenFromTree(TVertex v) {
    // Counted before the menu is used, so that NewWindow can wait for exactly one window more.
    const std::size_t before = form->OpenPropertyWindows().size();
    User().RightClickTreeNode(*form->VTreeView, TreeNode(v));
    EXPECT_TRUE(WaitUntil([&] { return form->TreePopupMenu->IsOpen(); }));
    User().ChooseOpenMenuItem(*form->TreePopupMenu,
                              ShownIndex(*form->TreePopupMenu, *form->MenuPropertyTree));
    return NewWindow(before);
  }
  TVertexPropertyForm& NewWindow(std::size_t before) {
    EXPECT_TRUE(WaitUntil([&] { return form->OpenPropertyWindows().size() == before + 1; }));
    // A new window is appended to the list, so the last entry is the one just opened.
    TVertexPropertyForm& window = *form->OpenPropertyWindows().back();
    User().Show(window);
    return window;
  }
  // Closes the window as its close box does and waits until it is freed.
  void CloseWindow(TVertexPropertyForm& window) {
    // The handle outlives the window and reads null once the window is freed, so the wait below
    // never touches the window itself. The caller's reference is dead after this method.
    const auto handle = window.Handle();
    const std::size_t before = form->OpenPropertyWindows().size();
    window.NativeClose();
    // The window leaves the list at once, while its memory is released later and has to be waited
    // for.
    EXPECT_EQ(form->OpenPropertyWindows().size(), before - 1);
    EXPECT_TRUE(WaitUntil([&] { return *handle == nullptr; }));
  }
};

TEST_F(VertexPropertyGuiTest, AnInteractionFromTheTreeShowsItsPartsOpensItsLinksAndCopies) {
  StartOnExample();
  const std::string browser = WriteArgumentRecorder(folder, "browser.sh");
  Settings().BrowserCommand = browser;
  const TVertex v = Find("the TP53 gene / TP53");
  TVertexPropertyForm& w = OpenFromTree(v);
  EXPECT_EQ(w.Tag(), v->Index);
  EXPECT_EQ(w.Caption(), "Properties");
  EXPECT_TRUE(w.InteractionProperty->Visible());
  EXPECT_FALSE(w.PanelSynonyms->Visible());
  EXPECT_TRUE(w.StayOnTop());
  EXPECT_EQ(w.BorderStyle(), TBorderStyle::ToolWindow);
  EXPECT_EQ(w.LabelInteractionType->Caption(), "expression");
  TStringGrid& grid = *w.ParticipantList;
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid.Cells(0, 0), "Name");
  // The order of the two participants is not fixed. The protein is in row 1 or 2, below the titles
  // in row 0, and the other one is in row 3 - proteinRow.
  const int proteinRow = grid.Cells(1, 1) == "Protein" ? 1 : 2;
  EXPECT_EQ(grid.Cells(0, proteinRow), "TP53");
  EXPECT_EQ(grid.Cells(1, proteinRow), "Protein");
  EXPECT_EQ(grid.Cells(2, proteinRow), "protein");
  User().ClickGridCell(grid, 1, proteinRow);
  ASSERT_TRUE(WaitUntil([&] { return grid.Row() == proteinRow; }));
  ASSERT_EQ(w.ListBoxDBLinks->Count(), 1);
  EXPECT_EQ(w.ListBoxDBLinks->Items().Strings(0), "PubMed - 37138125|" + kPubMedAddress);

  // The sentence's link opens its PubMed entry.
  THtmlView& page = *w.SentenceHtml;
  const THtmlLayout& layout = page.Layout();
  // Only boxes belonging to a link have a Link of zero or more; the first such box is the ">>>"
  // behind the sentence.
  const auto link = std::find_if(layout.Boxes.begin(), layout.Boxes.end(),
                                 [](const THtmlBox& b) { return b.Link >= 0; });
  ASSERT_NE(link, layout.Boxes.end());
  User().ClickAt(page,
                 {link->Rect.Left + link->Rect.Width / 2, link->Rect.Top + link->Rect.Height / 2});
  EXPECT_EQ(BrowserArguments(browser), kPubMedAddress + "\n");
  Refocus(w);

  // Copy in the sentences takes the selection, one line per sentence; nothing selected
  // leaves the clipboard alone.
  SetClipboardText("before");
  // The drag runs from the start of the first box to just inside the right edge of the link, so
  // the selection takes in the sentence and its ">>>".
  User().Drag(page, {THtmlView::Margin + 1, layout.Boxes.front().Rect.Top + 2},
              {link->Rect.Right() - 1, link->Rect.Top + link->Rect.Height / 2});
  ASSERT_TRUE(WaitUntil([&] { return page.HasSelection(); }));
  User().RightClickAt(page, {20, layout.Boxes.front().Rect.Top + 2});
  ASSERT_TRUE(WaitUntil([&] { return w.HTMLPopupMenu->IsOpen(); }));
  User().ChooseOpenMenuItem(*w.HTMLPopupMenu, 0);
  ASSERT_TRUE(WaitUntil([&] { return ClipboardText() != "before"; }));
  EXPECT_EQ(ClipboardText(), kSentence + " >>>\n");
  SetClipboardText("before");
  // A click in the empty space near the bottom drops the selection, and the copy that follows has
  // nothing to take.
  User().ClickAt(page, {20, page.Height() - 10});
  ASSERT_TRUE(WaitUntil([&] { return !page.HasSelection(); }));
  User().RightClickAt(page, {20, page.Height() - 10});
  ASSERT_TRUE(WaitUntil([&] { return w.HTMLPopupMenu->IsOpen(); }));
  User().ChooseOpenMenuItem(*w.HTMLPopupMenu, 0);
  ASSERT_TRUE(WaitUntil([&] { return !w.HTMLPopupMenu->IsOpen(); }));
  // An unchanged clipboard cannot be waited for, so pending events are run out before it is
  // compared.
  Settle();
  EXPECT_EQ(ClipboardText(), "before");

  // The clipboard still holds "before" here, which is how the wait below notices the button's
  // copy.
  User().ClickAt(*w.SBCopyInt, {5, 5});
  const std::string gene = grid.Cells(0, 3 - proteinRow);
  const std::string rows = proteinRow == 1 ? "TP53\tProtein\tprotein\n" + gene + "\tGene\tgene\n"
                                           : gene + "\tGene\tgene\nTP53\tProtein\tprotein\n";
  ASSERT_TRUE(WaitUntil([&] { return ClipboardText() != "before"; }));
  // The button copies all parts as tab-separated text with a blank line between them. Links appear
  // without the bar and address that the list's lines carry.
  EXPECT_EQ(ClipboardText(), "Iteraction type\texpression\n\nParticipants\nName\tType\tRole\n" +
                                 rows + "\nSentences\nPubmedId\tSentence\n37138125\t" + kSentence +
                                 "\n\nLinks\nPubMed - 37138125\n");

  // The splitters move the parts; the link list's link opens too.
  const int participants = w.PanelInteraction->Height();
  User().DragSplitter(*w.SplitterInteraction, 20);
  ASSERT_TRUE(WaitUntil([&] { return w.PanelInteraction->Height() == participants + 20; }));
  Settle();
  User().ClickAt(*w.ListBoxDBLinks, {10, w.ListBoxDBLinks->ItemHeight() / 2});
  EXPECT_EQ(BrowserArguments(browser), kPubMedAddress + "\n");
  CloseWindow(w);
}

// The window opens centred on the main window, and the participants' columns are resized
// by dragging the right edge of their titles: a click where the next column was lands in
// the grown one.
TEST_F(VertexPropertyGuiTest, TheWindowOpensOverTheMainWindowAndItsColumnsResize) {
  StartOnExample();
  TVertexPropertyForm& w = OpenFromTree(Find("the TP53 gene / TP53"));
  const TRect m = form->BoundsRect();
  // Half of the spare width goes on each side: a main window at 100 that is 1000 wide puts a
  // window 400 wide at 100 + 600 / 2 = 400.
  EXPECT_EQ(w.Left(), m.Left + (m.Width - w.Width()) / 2);
  EXPECT_EQ(w.Top(), m.Top + (m.Height - w.Height()) / 2);
  if (!User().Real()) return;  // the widget set sizes the columns
  // Found on the screen by its caption, to check that the window really is where the form's own
  // coordinates say.
  const TScreenRect drawn = ScreenRectOf(w.Caption());
  EXPECT_EQ((TPoint{drawn.Left, drawn.Top}), (TPoint{w.Left(), w.Top()}));
  TStringGrid& grid = *w.ParticipantList;
  ASSERT_TRUE(WaitUntil([&] { return grid.RowRect(1).Height > 0; }));
  const TRect row = grid.RowRect(1);
  // The title row fills the space above row 1, so half of that row's top is the middle of the
  // titles.
  const int edge = row.Left + grid.ColWidth(0), title = row.Top / 2;
  // The drag widens the first column by 60. With its edge at 100, it goes from 99 to 159 and the
  // new edge is at 160; the click below at 130, once in the second column, is now in the first.
  User().Drag(grid, {edge - 1, title}, {edge + 59, title});
  Settle();
  User().ClickAt(grid, {edge + 30, row.Top + row.Height / 2});
  ASSERT_TRUE(WaitUntil([&] { return grid.Row() == 1; }));
  EXPECT_EQ(grid.Col(), 0) << "the first column did not grow";
}

TEST_F(VertexPropertyGuiTest, AnObjectShowsItsOrganismSynonymsAndLinksAndOpensThemInTheBrowser) {
  StartOnExample();
  // The warning's box carries the application title, and AnswerMessageBox below looks for it under
  // this name.
  Application().SetTitle("Kavrino box");
  const TVertex v = Find("TP53");
  // A link of a database without a link template (Curated) has no address.
  v->Prop->Links.Items.push_back({Text("C-1"), 6});
  // The window is opened after the link was added, so its list is built with both links.
  TVertexPropertyForm& w = OpenFromTree(v);
  EXPECT_EQ(w.Caption(), "TP53 - Homo sapiens");
  EXPECT_TRUE(w.PanelSynonyms->Visible());
  EXPECT_FALSE(w.InteractionProperty->Visible());
  EXPECT_EQ(w.LabelOrganism->Caption(), "Homo sapiens");
  EXPECT_EQ(w.MemoSynonyms->Lines(),
            (std::vector<std::string>{"TP53", "Cellular tumor antigen p53", "p53"}));
  TListBox& links = *w.ListBoxDBLinks;
  const std::string address = "https://www.uniprot.org/uniprotkb/P04637";
  EXPECT_EQ(links.Count(), 2);
  // The added link comes first although it was appended last, so the list does not keep the order
  // of the object's links. Nothing follows the bar when there is no address.
  EXPECT_EQ(links.Items().Strings(0), "Curated - C-1|");
  EXPECT_EQ(links.Items().Strings(1), "UniProt - P04637|" + address);
  // A line with an address is written in blue, one without in black, both on white.
  TRecordingCanvas canvas({0, 0, links.Width(), links.Height()});
  // Painting into the recorder makes colours and texts checkable on each widget set without
  // reading the screen.
  links.NativePaint(canvas);
  std::vector<std::pair<std::string, TColor>> texts;
  for (const TCanvasOp& op : canvas.Ops())
    if (op.Kind == TCanvasOp::TKind::Text) texts.emplace_back(op.Text, op.Font.Color);
  EXPECT_EQ(texts, (std::vector<std::pair<std::string, TColor>>{{"Curated - C-1", clBlack},
                                                                {"UniProt - P04637", clBlue}}));
  // A point at the right end of the second line, clear of its text, shows the background.
  EXPECT_EQ(canvas.ColorAt({links.ClientRect().Width - 2, links.ItemHeight() + 2}), clWhite);
  const TPoint onPlain{10, links.ItemHeight() / 2};
  const TPoint onLink{10, links.ItemHeight() * 3 / 2};

  // The pointer over a link is a hand; without a browser the click only warns.
  User().Hover(links, onLink);
  ASSERT_TRUE(WaitUntil([&] { return links.Cursor() == TCursor::HandPoint; }));
  User().Hover(links, onPlain);
  ASSERT_TRUE(WaitUntil([&] { return links.Cursor() == TCursor::Default; }));
  User().ClickAt(*w.MemoSynonyms, {10, 10});
  const int upper = w.PanelSynonyms->Height();
  User().DragSplitter(*w.SplitterLinks, -30);
  ASSERT_TRUE(WaitUntil([&] { return w.PanelSynonyms->Height() == upper - 30; }));
  Settle();
  Settings().BrowserCommand = "";
  // The answer is arranged before the click that brings up the box, because the box waits for it.
  User().AnswerMessageBox("Kavrino box", vk::Return);
  User().ClickAt(links, onLink);
  const auto warned = [&] {
    const auto lines = ReadLines(folder.File("Kavrino.log"));
    return std::find(lines.begin(), lines.end(), "ERROR: No browser set") != lines.end();
  };
  ASSERT_TRUE(WaitUntil(warned));
  if (!User().Real()) {
    // Only the headless backend records messages; on a real widget set the log line is the
    // evidence.
    ASSERT_EQ(HeadlessBackend()->Messages.size(), 1u);
    EXPECT_EQ(HeadlessBackend()->Messages[0].Type, TMsgDlgType::Warning);
  }
  Settle();

  // The browser gets the address as its last argument; a line without one opens nothing.
  const std::string browser = WriteArgumentRecorder(folder, "browser.sh");
  // The command may hold arguments of its own, and the recorder writes each argument on a line by
  // itself.
  Settings().BrowserCommand = browser + " --new-window";
  Refocus(w);
  User().ClickAt(links, onPlain);
  // Gives a wrongly started browser time to write its file before the file's absence is checked.
  Settle();
  EXPECT_FALSE(std::filesystem::exists(browser + ".out"));
  User().ClickAt(links, onLink);
  EXPECT_EQ(BrowserArguments(browser), "--new-window\n" + address + "\n");
  Refocus(w);

  SetClipboardText("before");
  User().ClickAt(*w.SBCopySyn, {5, 5});
  ASSERT_TRUE(WaitUntil([&] { return ClipboardText() != "before"; }));
  EXPECT_EQ(ClipboardText(),
            "Organism\tHomo sapiens\n\nSynonyms\nTP53\nCellular tumor antigen p53\np53\n\n"
            "Links\nCurated - C-1\nUniProt - P04637\n");
  CloseWindow(w);
}

TEST_F(VertexPropertyGuiTest, TheViewsMenuOpensOneMoreWindowEachTime) {
  StartOnExample();
  if (!User().Real()) GTEST_SKIP() << "picking reads the drawn frame";
  const TVertex v = LoneObject();
  TVertexPropertyForm& fromTree = OpenFromTree(v);
  // The property window opened over the main window, which has to come to the front again before
  // its view can be clicked. Each round ends the same way for the next one.
  form->BringToFront();
  User().Show(*form);
  std::vector<TVertexPropertyForm*> opened{&fromTree};
  for (int round = 0; round < 2; ++round) {
    User().RightClick(*form->OpenGLControl, WindowPoint(v));
    ASSERT_TRUE(WaitUntil([&] { return form->OGLPopupMenu->IsOpen(); }));
    // The menu carries the index of the vertex under the pointer in its tag, and the chosen
    // command opens the window for that vertex.
    EXPECT_EQ(form->OGLPopupMenu->Tag(), v->Index);
    User().ChooseOpenMenuItem(*form->OGLPopupMenu,
                              ShownIndex(*form->OGLPopupMenu, *form->MenuProperty));
    // The size is read before the new entry is added: 1 in the first round and 2 in the second,
    // the number of windows already open.
    opened.push_back(&NewWindow(opened.size()));
    EXPECT_EQ(opened.back()->Tag(), v->Index);
    EXPECT_EQ(opened.back()->Caption(), fromTree.Caption());
    form->BringToFront();
    User().Show(*form);
  }
  // Compares the windows themselves, so the earlier ones must still be open and in the order of
  // opening.
  EXPECT_EQ(form->OpenPropertyWindows(), opened);
  // Closing the middle window must leave its neighbours open and in order. Its pointer is dead
  // afterwards, so only the first and the last are used.
  CloseWindow(*opened[1]);
  EXPECT_EQ(form->OpenPropertyWindows(), (std::vector<TVertexPropertyForm*>{opened[0], opened[2]}));
}

// Open windows take the texts of another language; an object's keeps its name as caption.
TEST_F(VertexPropertyGuiTest, OpenWindowsFollowALanguageSwitch) {
  StartOnExample();
  TVertexPropertyForm& interaction = OpenFromTree(Find("the TP53 gene / TP53"));
  TVertexPropertyForm& object = OpenFromTree(Find("TP53"));
  SetResourceText(rsproperties, "Свойства");
  SetResourceText(rsparticipants, "Участники:");
  SetResourceText(rssynonyms, "Синонимы:");
  // Replacing the resource texts does not touch open windows; this call hands the new texts on to
  // them.
  ApplyWindowTexts();
  EXPECT_EQ(interaction.Caption(), "Свойства");
  EXPECT_EQ(interaction.Model().Caption, "Свойства");
  EXPECT_EQ(interaction.Label4->Caption(), "Участники:");
  EXPECT_EQ(object.Caption(), "TP53 - Homo sapiens");
  EXPECT_EQ(object.Label1->Caption(), "Синонимы:");
  // The resource texts are shared by the whole program, so they are put back before other tests
  // see them.
  ResetResourceTexts();
  ApplyWindowTexts();
  EXPECT_EQ(interaction.Caption(), "Properties");
  CloseWindow(object);
  CloseWindow(interaction);
}

// Longer captions push the values right of them aside instead of running under them.
TEST_F(VertexPropertyGuiTest, ValuesStayRightOfTheirLongerCaptions) {
  Start();
  // Set before the window is made, so its first layout already has to cope with the long captions.
  SetResourceText(rsinteractiontype, "Тип взаимодействия:");
  SetResourceText(rsorganism, "Организм организма:");
  // Made directly, without an owner and with empty contents: only the placing of captions and
  // values matters here.
  TVertexPropertyForm window(nullptr, {});
  User().Show(window);
  const auto expectCaptionsWhole = [&] {
    for (auto [caption, value] : {std::pair{window.Label3, window.LabelInteractionType},
                                  std::pair{window.Label6, window.LabelOrganism}}) {
      // A caption narrower than its preferred size would be cut off, and the next check alone
      // would not notice that.
      EXPECT_GE(caption->Width(), caption->PreferredSize().Width) << caption->Caption();
      EXPECT_LT(caption->BoundsRect().Right(), value->Left()) << caption->Caption();
    }
  };
  expectCaptionsWhole();
  const int russianLeft = window.LabelInteractionType->Left();
  ResetResourceTexts();
  window.TextsChanged();
  expectCaptionsWhole();
  // Shorter captions must not leave the values further right than before; an equal position is
  // accepted.
  EXPECT_LE(window.LabelInteractionType->Left(), russianLeft);
  window.Hide();
}

}  // namespace
}  // namespace kavrino
