/*
 * Shows the details of one vertex in a tool window: type, participants and sentences for an
 * interaction, organism and synonyms for anything else, and links for both. The constructor builds
 * the controls for both cases once. Fill then fetches the details and turns them into model_, from
 * which ShowModel fills the controls and shows the side that applies. The copy buttons for whole
 * reports also work from model_. New texts can change the height of the headers, so TextsChanged
 * and ShowModel both end with LayOutHeaders.
 */
#include "dialogs/properties/vertex_property_form.h"

#include <algorithm>
#include <cstddef>

#include "dialogs/properties/browser_link.h"
#include "model/common_variables.h"
#include "model/resource_strings.h"
#include "ui/application.h"
#include "ui/clipboard.h"
#include "ui/message_box.h"

namespace kavrino {

using namespace ui;

namespace {

// Both are lower limits: LayOutHeader widens the button to its caption and lets the header grow
// with its text.
constexpr int kCopyWidth = 56, kHeaderHeight = 48;

TPanel* AddPanel(TComponent* owner, TWinControl* parent, const char* name, TAlign align,
                 int height) {
  auto* panel = Put<TPanel>(owner, parent, name, {0, 0, parent->ClientWidth(), height});
  panel->SetBevelOuter(TBevel::None);
  panel->SetAlign(align);
  return panel;
}

// The font is taken as a copy, changed and set again. The label is returned so that the call can
// wrap the one that makes it.
TLabel* Bold(TLabel* label) {
  TFont font = label->Font();
  font.Style |= ui::fsBold;
  label->SetFont(font);
  return label;
}

TSpeedButton* AddCopyButton(TComponent* owner, TWinControl* parent, const char* name,
                            TNotifyEvent onClick) {
  // Placed from the right edge of the parent, which must have its width by now: in a parent 400
  // wide the button starts at 340 and ends 4 pixels before the edge.
  auto* button = Put<TSpeedButton>(owner, parent, name,
                                   {parent->ClientWidth() - kCopyWidth - 4, 2, kCopyWidth, 22});
  button->SetAnchors(akTop | akRight);
  button->SetFlat(true);
  button->OnClick = std::move(onClick);
  return button;
}

// The copy button keeps its right edge and widens to its caption; the value beside the
// caption takes the room up to it, on as many lines as it needs, and the header grows by the
// lines beyond the first.
void LayOutHeader(TPanel& header, TLabel& value, TLabel& below, TSpeedButton& copy) {
  // The right edge is noted before the width changes, so the button grows to the left: with the
  // edge at 396 and a caption that needs 80, it starts at 316.
  const int right = copy.BoundsRect().Right();
  const int width = std::max(kCopyWidth, copy.PreferredSize().Width);
  copy.SetBounds(right - width, copy.Top(), width, copy.Height());
  // The width comes before the height, because the height a wrapped text needs depends on it. The
  // limit of 1 keeps the width positive in a very narrow window.
  value.SetWidth(std::max(copy.Left() - 4 - value.Left(), 1));
  value.SetHeight(std::max(20, value.PreferredSize().Height));
  // The lower label follows the value's bottom edge. A value at 4 with one line of 20 puts it at
  // 26 and the header stays at 48; with 40 for two lines it moves to 46 and the header becomes 68.
  below.SetTop(value.BoundsRect().Bottom() + 2);
  header.SetHeight(std::max(kHeaderHeight, below.BoundsRect().Bottom() + 2));
}

TSplitter* AddSplitter(TComponent* owner, TWinControl* parent, const char* name) {
  auto* splitter = Put<TSplitter>(owner, parent, name, {0, 0, parent->ClientWidth(), 5});
  splitter->SetAlign(TAlign::Top);
  return splitter;
}

}  // namespace

TVertexPropertyForm::TVertexPropertyForm(TComponent* owner,
                                         std::function<void(TVertexPropertyForm&)> removed)
    : TForm(owner), removed_(std::move(removed)) {
  SetName("VertexPropertyForm");
  SetBorderStyle(TBorderStyle::ToolWindow);
  SetStayOnTop(true);
  SetPosition(TPosition::MainFormCenter);
  SetBounds(0, 0, 408, 535);
  // Both sides start with the same height of 304 and ShowModel leaves just one of them visible, so
  // the links below begin at the same place for either kind of vertex.
  BuildSynonymsSide();
  BuildInteractionSide();
  SplitterLinks = AddSplitter(this, this, "SplitterLinks");
  BuildLinksSide();
  OnClose = [this](TComponent& sender, TCloseAction& action) { FormClose(sender, action); };
  // Comes last because it writes into labels, buttons and the grid, all of which must exist.
  // Called from a constructor, it runs this class's version even if a derived class overrides it.
  TextsChanged();
}

void TVertexPropertyForm::BuildSynonymsSide() {
  PanelSynonyms = AddPanel(this, this, "PanelSynonyms", TAlign::Top, 304);
  PanelSynUp = AddPanel(this, PanelSynonyms, "PanelSynUp", TAlign::Top, kHeaderHeight);
  Label6 = Bold(Put<TLabel>(this, PanelSynUp, "Label6", {4, 4, 80, 20}));
  LabelOrganism = Bold(Put<TLabel>(this, PanelSynUp, "LabelOrganism", {88, 4, 250, 20}));
  LabelOrganism->SetWordWrap(true);
  LabelOrganism->SetAnchors(akLeft | akTop | akRight);
  organismRow_.Add(Label6);
  organismRow_.Add(LabelOrganism, false);
  Label1 = Bold(Put<TLabel>(this, PanelSynUp, "Label1", {4, 26, 120, 20}));
  SBCopySyn = AddCopyButton(this, PanelSynUp, "SBCopySyn",
                            [this](TComponent& sender) { SBCopySynClick(sender); });
  MemoSynonyms = New<TMemo>(this, "MemoSynonyms");
  MemoSynonyms->SetReadOnly(true);
  MemoSynonyms->SetAlign(TAlign::Client);
  MemoSynonyms->SetParent(PanelSynonyms);
}

void TVertexPropertyForm::BuildInteractionSide() {
  InteractionProperty = AddPanel(this, this, "InteractionProperty", TAlign::Top, 304);
  PanelInteraction = AddPanel(this, InteractionProperty, "PanelInteraction", TAlign::Top, 144);
  PanelIntUp = AddPanel(this, PanelInteraction, "PanelIntUp", TAlign::Top, kHeaderHeight);
  Label3 = Put<TLabel>(this, PanelIntUp, "Label3", {4, 4, 110, 20});
  LabelInteractionType =
      Bold(Put<TLabel>(this, PanelIntUp, "LabelInteractionType", {118, 4, 200, 20}));
  LabelInteractionType->SetWordWrap(true);
  LabelInteractionType->SetAnchors(akLeft | akTop | akRight);
  interactionTypeRow_.Add(Label3);
  interactionTypeRow_.Add(LabelInteractionType, false);
  Label4 = Put<TLabel>(this, PanelIntUp, "Label4", {4, 26, 120, 20});
  SBCopyInt = AddCopyButton(this, PanelIntUp, "SBCopyInt",
                            [this](TComponent& sender) { SBCopyIntClick(sender); });
  ParticipantList = New<TStringGrid>(this, "ParticipantList");
  ParticipantList->SetColCount(3);
  // The only row at first is the fixed one for the headings; ShowModel adds a row for each
  // participant.
  ParticipantList->SetRowCount(1);
  ParticipantList->SetFixedRows(1);
  constexpr int kColWidths[] = {154, 96, 128};
  for (int col = 0; col < 3; ++col)
    ParticipantList->SetColWidth(col, kColWidths[col]);
  ParticipantList->SetAlign(TAlign::Client);
  ParticipantList->SetParent(PanelInteraction);
  SplitterInteraction = AddSplitter(this, InteractionProperty, "SplitterInteraction");
  // The participants above have a height of their own, which the splitter changes; the sentences
  // take whatever is left.
  PanelSentence = AddPanel(this, InteractionProperty, "PanelSentence", TAlign::Client, 150);
  PanelSentUp = AddPanel(this, PanelSentence, "PanelSentUp", TAlign::Top, 24);
  Label5 = Put<TLabel>(this, PanelSentUp, "Label5", {4, 4, 120, 20});
  SentenceHtml = New<THtmlView>(this, "SentenceHtml");
  SentenceHtml->SetAlign(TAlign::Client);
  SentenceHtml->SetParent(PanelSentence);
  SentenceHtml->OnHotClick = [this](TComponent& sender, const std::string& target) {
    SentenceHtmlHotClick(sender, target);
  };
  HTMLPopupMenu = New<TPopupMenu>(this, "HTMLPopupMenu");
  MenuCopy = New<TMenuItem>(this, "MenuCopy");
  MenuCopy->SetCaption(ResourceText(rscopy));
  MenuCopy->OnClick = [this](TComponent& sender) { MenuCopyClick(sender); };
  HTMLPopupMenu->Items()->Add(MenuCopy);
  SentenceHtml->SetPopupMenu(HTMLPopupMenu);
}

void TVertexPropertyForm::BuildLinksSide() {
  PanelLinks = AddPanel(this, this, "PanelLinks", TAlign::Client, 226);
  PanelLinksUp = AddPanel(this, PanelLinks, "PanelLinksUp", TAlign::Top, 24);
  Label2 = Put<TLabel>(this, PanelLinksUp, "Label2", {4, 4, 120, 20});
  ListBoxDBLinks = New<TListBox>(this, "ListBoxDBLinks");
  // The items hold complete link lines with their addresses. Drawing them here lets the list show
  // just the caption and colour it by whether there is an address.
  ListBoxDBLinks->SetStyle(TListBoxStyle::OwnerDrawFixed);
  ListBoxDBLinks->SetItemHeight(20);
  ListBoxDBLinks->SetAlign(TAlign::Client);
  ListBoxDBLinks->SetParent(PanelLinks);
  ListBoxDBLinks->OnDrawItem = [this](TWinControl& control, TCanvas& canvas, int index,
                                      const TRect& rect, TOwnerDrawState state) {
    ListBoxDBLinksDrawItem(control, canvas, index, rect, state);
  };
  ListBoxDBLinks->OnMouseMove = [this](TComponent& sender, TShiftState shift, int x, int y) {
    ListBoxDBLinksMouseMove(sender, shift, x, y);
  };
  ListBoxDBLinks->OnMouseUp = [this](TComponent& sender, TMouseButton button, TShiftState shift,
                                     int x,
                                     int y) { ListBoxDBLinksMouseUp(sender, button, shift, x, y); };
}

void TVertexPropertyForm::TextsChanged() {
  // An object's window keeps the object's name as its caption.
  if (model_.Interaction) model_.Caption = ResourceText(rsproperties);
  // Before the first Fill there is no caption from a vertex, so the general title is used.
  SetCaption(filled_ ? model_.Caption : ResourceText(rsproperties));
  Label1->SetCaption(ResourceText(rssynonyms));
  Label3->SetCaption(ResourceText(rsinteractiontype));
  Label4->SetCaption(ResourceText(rsparticipants));
  Label5->SetCaption(ResourceText(rssentences));
  Label6->SetCaption(ResourceText(rsorganism));
  Label2->SetCaption(ResourceText(rslinks));
  // Row 0 holds the headings and participants start at row 1, so new headings leave the
  // participants in place.
  ParticipantList->SetCells(0, 0, ResourceText(rsname));
  ParticipantList->SetCells(1, 0, ResourceText(rstype));
  ParticipantList->SetCells(2, 0, ResourceText(rsrole));
  for (TSpeedButton* button : {SBCopySyn, SBCopyInt}) {
    button->SetCaption(ResourceText(rscopy));
    button->SetHint(ResourceText(rscopytoclipboard));
  }
  // Fits what the window keeps whole to the texts just set.
  TForm::TextsChanged();
  // The copy buttons have their new captions and the base class has done its fitting, so the
  // widths measured here are the final ones.
  LayOutHeaders();
}

void TVertexPropertyForm::LayOutHeaders() {
  // The rows are arranged before the headers, because LayOutHeader works out the room for a value
  // from that value's left edge.
  organismRow_.Arrange();
  interactionTypeRow_.Arrange();
  LayOutHeader(*PanelSynUp, *LabelOrganism, *Label1, *SBCopySyn);
  LayOutHeader(*PanelIntUp, *LabelInteractionType, *Label4, *SBCopyInt);
}

// Needs a vertex with its Prop set. The details are fetched into Prop first, since DescribeVertex
// builds the model from the vertex afterwards. The window may be filled again, and the new model
// then replaces the old one.
void TVertexPropertyForm::Fill(TVertex v, bool connected) {
  // The tag records the index of the vertex this window shows.
  SetTag(v->Index);
  const TDictionaries& d = Dictionaries();
  FetchVertexDetails(*v->Prop, v->Prop->ComponentType == d.InteractionEntityId, connected);
  model_ = DescribeVertex(*v, d);
  // From now on TextsChanged keeps the caption from the model instead of the general title.
  filled_ = true;
  ShowModel();
}

void TVertexPropertyForm::ShowModel() {
  SetCaption(model_.Caption);
  // Lines from an earlier Fill would otherwise stay in front of the new ones. The list is told of
  // the change once, after the last line is in.
  ListBoxDBLinks->Items().Clear();
  for (const std::string& line : model_.LinkLines)
    ListBoxDBLinks->Items().Add(line);
  ListBoxDBLinks->ItemsChanged();
  // The two sides exclude each other, and only the controls of the visible one are filled below;
  // the hidden side may still hold texts from before.
  InteractionProperty->SetVisible(model_.Interaction);
  PanelSynonyms->SetVisible(!model_.Interaction);
  if (model_.Interaction) {
    SentenceHtml->SetHtml(model_.SentencesPage);
    LabelInteractionType->SetCaption(model_.InteractionType);
    // One row more than there are participants, for the headings: 3 participants make 4 rows, and
    // none leaves the headings alone. Setting the count first also drops rows left over from a
    // longer list.
    ParticipantList->SetRowCount(int(model_.Participants.size()) + 1);
    for (std::size_t i = 0; i < model_.Participants.size(); ++i) {
      const TParticipantRow& row = model_.Participants[i];
      ParticipantList->SetCells(0, int(i) + 1, row.Name);
      ParticipantList->SetCells(1, int(i) + 1, row.Type);
      ParticipantList->SetCells(2, int(i) + 1, row.Role);
    }
  } else {
    LabelOrganism->SetCaption(model_.Organism);
    LabelOrganism->SetVisible(!model_.Organism.empty());
    MemoSynonyms->SetLines(model_.Synonyms);
  }
  // The organism or interaction type just set may wrap onto a different number of lines than the
  // last one.
  LayOutHeaders();
}

void TVertexPropertyForm::FormClose(TComponent&, TCloseAction& action) {
  // The window is freed once it has closed, so pointers to it end here. The callback runs while
  // the form is still whole, which gives its receiver the chance to forget the pointer.
  action = TCloseAction::Free;
  if (removed_) removed_(*this);
}

void TVertexPropertyForm::ListBoxDBLinksDrawItem(TWinControl&, TCanvas& canvas, int index,
                                                 const TRect& rect, TOwnerDrawState) {
  const std::string& line = ListBoxDBLinks->Items().Strings(index);
  canvas.Brush = {clWhite, TBrushStyle::Solid};
  canvas.FillRect(rect);
  // Blue marks the lines that have an address. This is the same test AddressAt makes, so the lines
  // drawn blue are the ones a click opens.
  canvas.Font.Color = LinkAddressOf(line).empty() ? clBlack : clBlue;
  canvas.TextOut(rect.Left + 1, rect.Top + 1, LinkCaption(line));
}

// Gives an empty text both for a point below the last line and for a line without an address, so
// callers need a single test. The result is a copy and does not depend on the list afterwards.
std::string TVertexPropertyForm::AddressAt(int x, int y) const {
  const int index = ListBoxDBLinks->ItemAtPos({x, y});
  if (index < 0) return {};
  return std::string(LinkAddressOf(ListBoxDBLinks->Items().Strings(index)));
}

void TVertexPropertyForm::ListBoxDBLinksMouseMove(TComponent&, TShiftState, int x, int y) {
  // The hand appears just where a left click would open something, as both ask AddressAt.
  ListBoxDBLinks->SetCursor(AddressAt(x, y).empty() ? TCursor::Default : TCursor::HandPoint);
}

void TVertexPropertyForm::ListBoxDBLinksMouseUp(TComponent&, TMouseButton button, TShiftState,
                                                int x, int y) {
  // Other buttons open nothing.
  if (button != TMouseButton::Left) return;
  const std::string address = AddressAt(x, y);
  if (!address.empty()) OpenLink(address);
}

// Targets inside the sentences take the same way as the list's links, including the scheme check
// in OpenInBrowser.
void TVertexPropertyForm::SentenceHtmlHotClick(TComponent&, const std::string& target) {
  OpenLink(target);
}

void TVertexPropertyForm::OpenLink(const std::string& address) {
  // This window comes forward first, so a warning appears over it. An empty problem text means the
  // browser was started.
  BringToFront();
  const std::string problem = OpenInBrowser(Settings().BrowserCommand, address);
  if (!problem.empty()) MessageDlg("", problem, TMsgDlgType::Warning, mbOK);
  // Runs after a failure too, once the warning is answered. There may be no main form, and this
  // window must not count as it.
  if (TForm* main = Application().MainForm(); main && main != this) main->BringToFront();
}

void TVertexPropertyForm::MenuCopyClick(TComponent&) {
  // When there is no text to copy, the clipboard keeps what it had.
  if (const auto text = SentencesClipboardText(SentenceHtml->SelectedText()))
    SetClipboardText(*text);
}

void TVertexPropertyForm::SBCopyIntClick(TComponent&) {
  // The report comes from the model, so it does not depend on what is selected or scrolled into
  // view.
  SetClipboardText(InteractionReport(model_));
}

void TVertexPropertyForm::SBCopySynClick(TComponent&) {
  SetClipboardText(ObjectReport(model_));
}

}  // namespace kavrino
