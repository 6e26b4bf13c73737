/*
 * Runs the dialog that gives a set of edges a width, line style and colour. Execute stores the
 * edges and derives choice_ from them, the lists and the colour button then change choice_, and OK
 * hands both to ApplyEdgeStyle. edges_ is emptied when the dialog closes, while choice_ stays and
 * serves the next Execute as the previous choice.
 */
#include "dialogs/small/edge_style_form.h"

#include "dialogs/small/edge_style_drawing.h"
#include "model/resource_strings.h"

namespace kavrino {

using namespace ui;

namespace {

TLabel* AddLabel(TForm* form, const char* name, TResourceString text, int left) {
  auto* label = New<TLabel>(form, name);
  label->SetCaption(ResourceText(text));
  label->SetBounds(left, 16, 120, 20);
  label->SetParent(form);
  return label;
}

TButton* AddButton(TForm* form, const char* name, TResourceString text, TRect bounds) {
  auto* button = New<TButton>(form, name);
  button->SetCaption(ResourceText(text));
  button->SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
  button->SetParent(form);
  return button;
}

}  // namespace

TFormEdgeStyle::TFormEdgeStyle(TComponent* owner) : TForm(owner) {
  SetName("FormEdgeStyle");
  SetCaption(ResourceText(rsselectstyle));
  SetBorderStyle(TBorderStyle::Dialog);
  SetBounds(0, 0, 400, 300);
  Label1 = AddLabel(this, "Label1", rslinewidth, 16);
  Label2 = AddLabel(this, "Label2", rslinestyle, 144);
  Label3 = AddLabel(this, "Label3", rslinecolor, 272);
  WidthList = AddList("WidthList", 16);
  // DrawWidthItem draws by index, not by these texts, so item 0 must stay the 1-pixel line that
  // TEdgeStyleChoice::Width() gives it.
  for (const char* item : {"1", "2", "3"})
    WidthList->Items().Add(item);
  WidthList->ItemsChanged();
  WidthList->OnDrawItem = [](TWinControl&, TCanvas& canvas, int index, const TRect& rect,
                             TOwnerDrawState) { DrawWidthItem(canvas, index, rect); };
  WidthList->OnClick = [this](TComponent&) { choice_.WidthItem = WidthList->ItemIndex(); };
  StyleList = AddList("StyleList", 144);
  // The order must match kEdgeStyleStipples, since the clicked index becomes StyleItem and picks
  // the stipple there.
  for (const char* item : {"_____", "_ _ _", "_ . _"})
    StyleList->Items().Add(item);
  StyleList->ItemsChanged();
  StyleList->OnDrawItem = [](TWinControl&, TCanvas& canvas, int index, const TRect& rect,
                             TOwnerDrawState) { DrawStyleItem(canvas, index, rect); };
  StyleList->OnClick = [this](TComponent&) { choice_.StyleItem = StyleList->ItemIndex(); };
  LabelColor = New<TLabel>(this, "LabelColor");
  LabelColor->SetBounds(272, 42, 64, 24);
  LabelColor->SetParent(this);
  ButtonColor = AddButton(this, "ButtonColor", rschoosecolorbutton, {344, 40, 40, 28});
  ButtonColor->OnClick = [this](TComponent& sender) { ButtonColorClick(sender); };
  ButtonOK = AddButton(this, "ButtonOK", rsok, {104, 252, 88, 32});
  // OK needs both: the click handler styles the edges, and the modal result is what Execute tests.
  ButtonOK->SetModalResult(TModalResult::OK);
  ButtonOK->OnClick = [this](TComponent& sender) { ButtonOKClick(sender); };
  ButtonCancel = AddButton(this, "ButtonCancel", rscancel, {208, 252, 88, 32});
  ButtonCancel->SetModalResult(TModalResult::Cancel);
  ColorDialog = New<TColorDialog>(this, "ColorDialog");
  ColorDialog->SetTitle(ResourceText(rstitlecolordialog));
  OnKeyDown = [this](TComponent& sender, TKey& key, TShiftState shift) {
    FormKeyDown(sender, key, shift);
  };
  // Brings the controls in line with the default choice_ (width item 2, style item 0, red) before
  // any Execute.
  ShowChoice();
}

TFormEdgeStyle::~TFormEdgeStyle() {}

TListBox* TFormEdgeStyle::AddList(const char* name, int left) {
  auto* list = New<TListBox>(this, name);
  list->SetStyle(TListBoxStyle::OwnerDrawFixed);
  list->SetItemHeight(15);
  // Room for exactly three 15-pixel rows; a longer list needs a greater height.
  list->SetBounds(left, 42, 112, 3 * 15);
  list->SetParent(this);
  return list;
}

bool TFormEdgeStyle::Execute(int x, int y, const TEdgeList& edges) {
  if (edges.empty()) return false;
  edges_ = edges;
  // choice_ goes in as the previous choice and is replaced by the result, so a single edge with an
  // unlisted stipple keeps the style item picked last.
  choice_ = PresetEdgeStyle(edges, choice_);
  ShowChoice();
  // Moves the window to the given point and keeps its size.
  SetBounds(x, y, Width(), Height());
  const bool ok = ShowModal() == TModalResult::OK;
  // Cleared only after ShowModal returns, because ButtonOKClick reads edges_ while the dialog is
  // open.
  edges_.clear();
  return ok;
}

void TFormEdgeStyle::ShowChoice() {
  WidthList->SetItemIndex(choice_.WidthItem);
  StyleList->SetItemIndex(choice_.StyleItem);
  LabelColor->SetColor(choice_.Color);
}

// The colour dialog opens on the current colour, and cancelling it changes nothing. A new colour
// goes to choice_ and the sample label; the edges wait for OK.
void TFormEdgeStyle::ButtonColorClick(TComponent&) {
  ColorDialog->SetColor(choice_.Color);
  if (!ColorDialog->Execute()) return;
  choice_.Color = ColorDialog->Color();
  LabelColor->SetColor(choice_.Color);
}

void TFormEdgeStyle::ButtonOKClick(TComponent&) {
  ApplyEdgeStyle(edges_, choice_);
}

// Only Escape without modifiers counts. It clicks Cancel, so it ends the dialog the same way as
// the button, and zeroing key marks the key as handled.
void TFormEdgeStyle::FormKeyDown(TComponent&, TKey& key, TShiftState shift) {
  if (shift != 0 || key != vk::Escape) return;
  ButtonCancel->Click();
  key = 0;
}

}  // namespace kavrino
