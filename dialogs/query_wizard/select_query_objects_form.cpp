/*
 * Runs the modal dialog in which hits move between two trees, and keeps both trees in step with a
 * TObjectPickerModel. A selection goes from a tree into the model, a button or a drop then changes
 * the model, and ShowModel() brings nodes and selection back to the trees. Top-level nodes are
 * matched by the key in their Data, which lets those that stay keep their open state.
 * PickObjects() fills the model before the dialog and empties it afterwards, so the one form can
 * be used again and again.
 */
#include "dialogs/query_wizard/select_query_objects_form.h"

#include <unordered_set>
#include <utility>

#include "files/type_icons.h"

namespace kavrino {

using namespace ui;

namespace {

constexpr int kClientWidth = 680;
constexpr int kClientHeight = 511;
constexpr int kLeftSideWidth = 304;
constexpr int kBottomHeight = 46;
constexpr int kButtonColumnWidth = 56;

TTreeView& TreeOf(TSelectQueryObjectsForm& form, TPickerSide side) {
  return side == TPickerSide::Left ? *form.TreeViewLeft : *form.TreeViewRight;
}

// The node's place as the model counts it.
TPickerPlace PlaceOf(const TTreeNode& node) {
  // The top node at index 2 gives {2, -1} and its first child line gives {2, 0}. One look at the
  // parent is enough, since the trees are two levels deep.
  if (const TTreeNode* parent = node.Parent()) return {parent->Index(), node.Index()};
  return {node.Index(), -1};
}

// A tree node's Data holds the key of the model node it shows.
std::uint64_t KeyOf(const TTreeNode& node) {
  // Meant for top-level nodes: InsertNode() sets Data on those and leaves the child lines without
  // a key.
  return std::uint64_t(node.Data);
}

void InsertNode(TTreeView& tree, int index, const TPickerHit& hit, std::uint64_t key) {
  // A null parent puts the node at the top level, at the place the model has it.
  TTreeNode* node = tree.Insert(nullptr, index, hit.Text);
  node->Data = std::intptr_t(key);
  node->ImageIndex = hit.ImageIndex;
  for (const std::string& line : hit.Children)
    tree.AddChild(node, line);
}

// The model only deletes child lines: the tree's lines that stay are matched in order.
void KeepLines(TTreeView& tree, TTreeNode& node, const std::vector<std::string>& lines) {
  // With the lines A, B, C in the tree and A, C in the model, A matches, B is deleted and C then
  // matches at index 1. After a deletion i stays, because the next line has moved into its place.
  std::size_t kept = 0;
  for (int i = 0; i < node.Count();) {
    if (kept < lines.size() && node.Items(i)->Text == lines[kept]) {
      ++i;
      ++kept;
    } else {
      tree.Delete(node.Items(i));
    }
  }
  // Lines of the model that found no partner are added at the end; after mere deletions there are
  // none.
  for (; kept < lines.size(); ++kept)
    tree.AddChild(&node, lines[kept]);
}

// Keeps the tree nodes whose model nodes stay, so that open ones stay open; a side whose
// staying nodes came in another order is shown anew.
void ShowSide(TTreeView& tree, const TObjectPickerModel& model, TPickerSide side) {
  const std::vector<TPickerHit>& nodes = model.Nodes(side);
  std::unordered_set<std::uint64_t> keys;
  for (int i = 0; i < int(nodes.size()); ++i)
    keys.insert(model.Key(side, i));
  // Runs backwards, so that a deletion does not shift the nodes still to be looked at.
  for (int i = tree.Count() - 1; i >= 0; --i)
    if (!keys.count(KeyOf(*tree.Items(i)))) tree.Delete(tree.Items(i));
  // After the deletions a differing key means that a node is missing at i. With keys 1, 3 in the
  // tree and 1, 2, 3 in the model, 2 is inserted at index 1 and 3 then matches at index 2.
  for (int i = 0; i < int(nodes.size()); ++i) {
    if (i < tree.Count() && KeyOf(*tree.Items(i)) == model.Key(side, i))
      KeepLines(tree, *tree.Items(i), nodes[std::size_t(i)].Children);
    else
      InsertNode(tree, i, nodes[std::size_t(i)], model.Key(side, i));
  }
  // Extra nodes are left over when the order changed. Keys 1, 2 shown as 2, 1 become 2, 1, 2 in
  // the loop above, three nodes instead of two, and the side is built again. When the counts
  // agree, each node is in its place.
  if (tree.Count() != int(nodes.size())) {
    tree.Clear();
    for (int i = 0; i < int(nodes.size()); ++i)
      InsertNode(tree, i, nodes[std::size_t(i)], model.Key(side, i));
  }
  // The selection comes last, because places are indexes and hold only once the nodes are final.
  tree.ClearSelection();
  for (const TPickerPlace& p : model.Selection(side)) {
    TTreeNode* top = tree.Items(p.Top);
    tree.Select(p.Child < 0 ? top : top->Items(p.Child));
  }
}

}  // namespace

TSelectQueryObjectsForm::TSelectQueryObjectsForm(TComponent* owner) : TForm(owner) {
  SetName("SelectQueryObjectsForm");
  SetCaption(ResourceText(rsselectobjects));
  SetPosition(TPosition::MainFormCenter);
  SetBounds(0, 0, kClientWidth, kClientHeight);
  // Made before BuildSides(), because NewTree() hands the list to both trees.
  TypeIconList = New<TImageList>(this, "TypeIconList");
  BuildSides();
  BuildButtons();
  ShowTexts();
  OnShow = [this](TComponent& sender) { FormShow(sender); };
}

TSelectQueryObjectsForm::~TSelectQueryObjectsForm() {}

TTreeView* TSelectQueryObjectsForm::NewTree(TWinControl* parent, const char* name,
                                            TPickerSide side) {
  auto* tree = New<TTreeView>(this, name);
  tree->SetMultiSelect(true);
  tree->SetAutoDrag(true);
  tree->SetImages(TypeIconList);
  tree->SetAlign(TAlign::Client);
  tree->SetParent(parent);
  tree->OnChange = [this, side](TComponent&) { TreeSelectionChanged(side); };
  // Each tree takes drops from the other one only.
  tree->OnDragOver = [this, side](TComponent&, TControl& source, TPoint, bool& accept) {
    // The other tree is looked up when a drag happens, not when the handler is made: the left tree
    // is built before the right one exists. Other sources get false.
    accept = &source ==
             &TreeOf(*this, side == TPickerSide::Left ? TPickerSide::Right : TPickerSide::Left);
  };
  // A drop does the same as the button for that direction, so it works on the stored selection;
  // the point of the drop does not matter.
  tree->OnDragDrop = [this, side](TComponent& sender, TControl&, TPoint) {
    if (side == TPickerSide::Left)
      ButtonFromQueryClick(sender);
    else
      ButtonToQueryClick(sender);
  };
  return tree;
}

void TSelectQueryObjectsForm::BuildSides() {
  PanelBottom = New<TPanel>(this, "PanelBottom");
  PanelBottom->SetBevelOuter(TBevel::None);
  PanelBottom->SetBounds(0, 0, kClientWidth, kBottomHeight);
  PanelBottom->SetAlign(TAlign::Bottom);
  PanelBottom->SetParent(this);
  PanelLeft = New<TPanel>(this, "PanelLeft");
  PanelLeft->SetBevelOuter(TBevel::None);
  PanelLeft->SetBounds(0, 0, kLeftSideWidth, kClientHeight - kBottomHeight);
  PanelLeft->SetAlign(TAlign::Left);
  PanelLeft->SetParent(this);
  PairSplitter1 = New<TSplitter>(this, "PairSplitter1");
  // Starts at the right edge of the left panel, so that of the two left-aligned controls the
  // splitter is the second.
  PairSplitter1->SetBounds(kLeftSideWidth, 0, 5, kClientHeight - kBottomHeight);
  PairSplitter1->SetAlign(TAlign::Left);
  PairSplitter1->SetParent(this);
  PanelRight = New<TPanel>(this, "PanelRight");
  PanelRight->SetBevelOuter(TBevel::None);
  PanelRight->SetAlign(TAlign::Client);
  PanelRight->SetParent(this);
  PanelButtons = New<TPanel>(this, "PanelButtons");
  PanelButtons->SetBevelOuter(TBevel::None);
  PanelButtons->SetBounds(0, 0, kButtonColumnWidth, kClientHeight - kBottomHeight);
  PanelButtons->SetAlign(TAlign::Left);
  // The buttons belong to the right panel and so stay between the trees when the splitter moves.
  // The right tree fills what they leave.
  PanelButtons->SetParent(PanelRight);
  TreeViewLeft = NewTree(PanelLeft, "TreeViewLeft", TPickerSide::Left);
  TreeViewRight = NewTree(PanelRight, "TreeViewRight", TPickerSide::Right);
}

void TSelectQueryObjectsForm::BuildButtons() {
  // Leaves a margin of 4 on both sides: 56 - 8 = 48, starting at x = 4.
  const int w = kButtonColumnWidth - 8;
  ButtonToQueryAll = Put<TButton>(this, PanelButtons, "ButtonToQueryAll", {4, 8, w, 30});
  ButtonToQuery = Put<TButton>(this, PanelButtons, "ButtonToQuery", {4, 46, w, 30});
  ButtonFromQuery = Put<TButton>(this, PanelButtons, "ButtonFromQuery", {4, 84, w, 30});
  ButtonFromQueryAll = Put<TButton>(this, PanelButtons, "ButtonFromQueryAll", {4, 122, w, 30});
  ButtonToQueryAll->OnClick = [this](TComponent& s) { ButtonToQueryAllClick(s); };
  ButtonToQuery->OnClick = [this](TComponent& s) { ButtonToQueryClick(s); };
  ButtonFromQuery->OnClick = [this](TComponent& s) { ButtonFromQueryClick(s); };
  ButtonFromQueryAll->OnClick = [this](TComponent& s) { ButtonFromQueryAllClick(s); };
  // The two buttons start at 496 and 588, which leaves 8 between them and 8 at the right edge; the
  // anchors keep these distances when the form is resized. They need no click handler, as their
  // modal result ends ShowModal().
  Button3 = Put<TButton>(this, PanelBottom, "Button3", {kClientWidth - 184, 8, 84, 30});
  Button3->SetModalResult(TModalResult::OK);
  Button4 = Put<TButton>(this, PanelBottom, "Button4", {kClientWidth - 92, 8, 84, 30});
  Button4->SetModalResult(TModalResult::Cancel);
  for (TButton* b : {Button3, Button4})
    b->SetAnchors(akTop | akRight);
}

void TSelectQueryObjectsForm::ShowTexts() {
  SetCaption(ResourceText(rsselectobjects));
  const std::pair<TButton*, TResourceString> captions[] = {{ButtonToQueryAll, rstoqueryall},
                                                           {ButtonToQuery, rstoquery},
                                                           {ButtonFromQuery, rsfromquery},
                                                           {ButtonFromQueryAll, rsfromqueryall},
                                                           {Button3, rsok},
                                                           {Button4, rscancel}};
  for (const auto& [button, caption] : captions)
    button->SetCaption(ResourceText(caption));
}

std::optional<std::vector<std::int32_t>> TSelectQueryObjectsForm::PickObjects(
    std::vector<TPickerHit> hits) {
  model_.Clear();
  // Only the model is filled here. The trees follow in FormShow(), when ShowModal() opens the
  // form.
  model_.Offer(std::move(hits));
  std::optional<std::vector<std::int32_t>> picked;
  // Read before the model is emptied below. On any other result picked stays nullopt, which
  // differs from OK with nothing chosen.
  if (ShowModal() == TModalResult::OK) picked = model_.QueryData();
  model_.Clear();
  ShowModel();
  return picked;
}

// The icons and texts are read when the picker shows: a connection brings its base's icons,
// a translation its texts.
void TSelectQueryObjectsForm::FormShow(TComponent&) {
  ShowTexts();
  // Without this each show would append the icons once more. A hit's ImageIndex is a position in
  // this list, so the order of TypeIcons has to be kept.
  TypeIconList->Clear();
  for (const TPicture& icon : TypeIcons)
    TypeIconList->Add({icon.Width, icon.Height, icon.Pixels});
  TreeViewLeft->SetImages(TypeIconList);
  TreeViewRight->SetImages(TypeIconList);
  // Sorted in the model before the trees are filled, so that places in the tree and in the model
  // agree.
  model_.Sort(TPickerSide::Left);
  ShowModel();
}

void TSelectQueryObjectsForm::ButtonToQueryClick(TComponent&) {
  // Works on the selection that TreeSelectionChanged() stored last, also when a drop calls it.
  model_.ToQuery();
  ShowModel();
}

void TSelectQueryObjectsForm::ButtonToQueryAllClick(TComponent&) {
  model_.ToQueryAll();
  ShowModel();
}

void TSelectQueryObjectsForm::ButtonFromQueryClick(TComponent&) {
  model_.FromQuery();
  ShowModel();
}

void TSelectQueryObjectsForm::ButtonFromQueryAllClick(TComponent&) {
  model_.FromQueryAll();
  ShowModel();
}

void TSelectQueryObjectsForm::TreeSelectionChanged(TPickerSide side) {
  std::vector<TPickerPlace> places;
  for (const TTreeNode* node : TreeOf(*this, side).Selections())
    places.push_back(PlaceOf(*node));
  // The whole selection is replaced at each change, so the model keeps no place the user has
  // deselected.
  model_.SetSelection(side, places);
}

void TSelectQueryObjectsForm::ShowModel() {
  // Both sides are shown after every change, since a move takes nodes from one and gives them to
  // the other.
  ShowSide(*TreeViewLeft, model_, TPickerSide::Left);
  ShowSide(*TreeViewRight, model_, TPickerSide::Right);
}

}  // namespace kavrino
