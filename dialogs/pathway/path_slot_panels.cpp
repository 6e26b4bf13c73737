/*
 * Shows each slot of the pathway as a panel in the scroll box and a small numbered button in the
 * overview strip. The shared base builds and lays out the parts, paints the frames and sizes the
 * panel to its summary, while the object and interaction panels add their own buttons, pictures
 * and dialog. Clicking either numbered button highlights the panel and brings its dialog to the
 * front. Each panel owns its dialog, which has no other owner.
 */
#include "dialogs/pathway/path_slot_panels.h"

#include <algorithm>

#include "model/resource_strings.h"
#include "session/step_runner.h"
#include "ui/application.h"
#include "ui/backend.h"
#include "ui/caption_fit.h"

namespace kavrino {

using namespace ui;

namespace {

constexpr int kLeftWidth = 78;
constexpr int kBorder = 5;
constexpr int kOverviewTop = 5;

// The size given here is only a start; LayoutParts sets the real one.
TPanel* PlainPanel(TComponent* owner, TWinControl* parent, const char* name) {
  TPanel* panel = Put<TPanel>(owner, parent, name, {0, 0, 10, 10});
  panel->SetBevelOuter(TBevel::None);
  return panel;
}

// The clear brush leaves the inside of the rectangle unpainted, so only the outline is drawn over
// the panel.
void FrameRect(TCanvas& canvas, TColor colour, TRect r) {
  canvas.Pen.Color = colour;
  canvas.Pen.Width = 3;
  canvas.Brush.Style = TBrushStyle::Clear;
  canvas.Rectangle(r);
}

}  // namespace

// OverviewPanel has this panel as owner but the strip as parent, so one slot appears in two
// places. The frames and the dialog are asked for only inside handlers, which run once the derived
// panel, on which they depend, is complete.
TSlotPanel::TSlotPanel(TScrollBox* box, TScrollBox* strip, TSession& session, int bottomHeight,
                       int minHeight, int overviewWidth)
    : TPanel(box), minHeight_(minHeight) {
  SetBevelOuter(TBevel::None);
  SetParent(box);
  SetBounds(0, 0, 400, minHeight);
  OverviewPanel = Put<TPanel>(this, strip, "OverviewPanel", {0, kOverviewTop, overviewWidth, 60});
  OverviewPanel->SetBevelOuter(TBevel::None);
  NumberLabel = Put<TLabel>(this, OverviewPanel, "NumberLabel", {1, 0, overviewWidth - 2, 18});
  NumberLabel->SetAlignment(TAlignment::Center);
  OverviewButton = Put<TSpeedButton>(this, OverviewPanel, "OverviewButton", {5, 5, 36, 36});
  OverviewButton->SetFlat(true);
  LeftPanel = PlainPanel(this, this, "LeftPanel");
  ClientPanel = PlainPanel(this, this, "ClientPanel");
  BottomPanel = PlainPanel(this, this, "BottomPanel");
  // Only the height counts here: LayoutParts reads it back as the fixed height of the bottom part
  // and shares the rest between the others.
  BottomPanel->SetBounds(0, 0, 10, bottomHeight);
  NumberButton = Put<TSpeedButton>(this, LeftPanel, "NumberButton", {21, 40, 36, 36});
  HtmlPanel = Put<THtmlView>(this, ClientPanel, "HtmlPanel", {0, 0, 10, 10});
  HtmlPanel->SetAlign(TAlign::Client);
  OnPaint = [this](TComponent&, TCanvas& canvas) { PaintFrame(canvas); };
  OverviewPanel->OnPaint = [this](TComponent&, TCanvas& canvas) {
    FrameRect(canvas, FrameColour(), OverviewFrame());
  };
  OnResize = [this](TComponent&) { LayoutParts(); };
  for (TSpeedButton* button : {OverviewButton, NumberButton})
    button->OnClick = [this](TComponent&) { ShowDialog(); };
  openers_ = session.Guard().RegisterControls({OverviewButton, NumberButton});
  LayoutParts();
}

TSlotPanel::~TSlotPanel() = default;

// The panel and its strip button show the same number, and the dialog takes the caption, so all
// are renewed together when slots are renumbered.
void TSlotPanel::ShowNumber(int number, const std::string& caption) {
  NumberLabel->SetCaption(std::to_string(number));
  NumberButton->SetCaption(std::to_string(number));
  Dialog().SetCaption(caption);
  OverviewPanel->Invalidate();
}

// The room added below the summary depends on the widget set in use.
int TSlotPanel::SummaryMargin() {
  return Application().Backend().Name() == "qt5" ? 20 : 32;
}

// The text must be set first, since FitHeight measures the content it produces.
void TSlotPanel::ShowSummary(const std::string& html) {
  HtmlPanel->SetHtml(html);
  FitHeight();
}

void TSlotPanel::FitHeight() {
  // For an object panel on qt5, a summary 100 high gives 100 + 32 + 20 = 152, which is raised to
  // the minimum of 168. One of 200 gives 252, unless MaxHeight is lower.
  const int height = HtmlPanel->ContentHeight() + BottomPanel->Height() + SummaryMargin();
  SetBounds(Left(), Top(), Width(), std::clamp(height, minHeight_, MaxHeight));
}

// Switching off takes the colour of BottomPanel, which is itself not highlighted and so still has
// the plain one.
void TSlotPanel::SetHighlight(bool on) {
  // The widget sets take plain colours: the highlight as this one draws it.
  const TColor colour =
      on ? Application().Backend().SystemColor(clHighlight) : BottomPanel->Color();
  LeftPanel->SetColor(colour);
  NumberLabel->SetColor(colour);
}

void TSlotPanel::ShowDialog() {
  SetHighlight(true);
  Dialog().SetVisible(true);
  Dialog().BringToFront();
}

void TSlotPanel::PaintFrame(TCanvas& canvas) {
  FrameRect(canvas, FrameColour(), {2, 2, Width() - 4, FrameBottom() - 2});
}

// The three parts leave a margin for the frame.
void TSlotPanel::LayoutParts() {
  const int bottom = BottomPanel->Height();
  // An object panel 400 wide and 168 high with a bottom part of 32 leaves 168 - 32 - 10 = 126 for
  // the upper parts. The client part starts at 83 and is 400 - 78 - 10 = 312 wide, ending 5 before
  // the edge. The bound of 1 keeps sizes positive when the panel is very small.
  const int inner = std::max(Height() - bottom - 2 * kBorder, 1);
  BottomPanel->SetBounds(0, Height() - bottom, Width(), bottom);
  LeftPanel->SetBounds(kBorder, kBorder, kLeftWidth, inner);
  ClientPanel->SetBounds(kBorder + kLeftWidth, kBorder,
                         std::max(Width() - kLeftWidth - 2 * kBorder, 1), inner);
}

// The numbers passed to the base are the bottom height, the least height and the strip width. The
// dialog is made with a null owner because the unique_ptr alone destroys it.
TNetObject::TNetObject(TScrollBox* box, TScrollBox* strip, TSession& session, TPathTemplate& path,
                       int index)
    : TSlotPanel(box, strip, session, 32, 168, 48),
      PropertyForm(std::make_unique<TComponentPropertyForm>(nullptr, session, path, index)) {
  SetName("NetObject");
  NumberLabel->SetTop(46);
  AddButton = Put<TButton>(this, BottomPanel, "AddButton", {5, 5, 22, 22});
  AddButton->SetCaption(ResourceText(rsaddslot));
  FitCaptionWidth(*AddButton, AddButton->Width());
  DeleteButton = Put<TButton>(this, LeftPanel, "DeleteButton", {28, 8, 22, 22});
  DeleteButton->SetCaption(ResourceText(rsdeleteslot));
  // The strip panel grows with the height of the number label, which stands below the button, so
  // the number is not cut off.
  OverviewPanel->SetBounds(0, 5, 48, 46 + NumberLabel->Height() + 1);
  commands_ = session.Guard().RegisterControls({AddButton, DeleteButton});
}

TNetObject::~TNetObject() = default;

TRect TNetObject::OverviewFrame() const {
  return {2, 2, OverviewPanel->Width() - 5, 42};
}

// The panel and its dialog share one list of direction pictures by address. It is dereferenced
// here, so it must not be null, and it must outlive both.
TInteraction::TInteraction(TScrollBox* box, TScrollBox* strip, TSession& session,
                           TPathTemplate& path, int index, TImageList* directions)
    : TSlotPanel(box, strip, session, 10, 146, 38),
      PropertyForm(std::make_unique<TInteractionPropertyForm>(nullptr, path, index, *directions)),
      directions_(directions) {
  SetName("Interaction");
  OverviewButton->SetBounds(5, 10, 26, 26);
  // The label goes 11 pixels below the button, which ends at 10 + 26, so its top is 47.
  NumberLabel->SetTop(10 + 26 + 11);
  OverviewPanel->SetBounds(0, 5, 38, NumberLabel->Top() + NumberLabel->Height() + 1);
  NumberButton->SetBounds(37, 5, 36, 36);
  DirectionImage = Put<TPaintBox>(this, LeftPanel, "DirectionImage", {16, 15, 16, 16});
  DirectionImage->OnPaint = [this](TComponent&, TCanvas& canvas) {
    // The pictures for the panel start at index 3, after the three used by the strip button:
    // direction 0 is drawn with picture 3, direction 2 with picture 5.
    canvas.Draw(0, 0, *directions_, direction_ + 3);
  };
  // Comes last because it repaints DirectionImage, which must exist by then.
  ShowDirection(TSlotDirection::Any);
}

TInteraction::~TInteraction() = default;

TRect TInteraction::OverviewFrame() const {
  return {2, 7, OverviewPanel->Width() - 4, 32};
}

void TInteraction::ShowDirection(TSlotDirection direction) {
  // Stored before the repaint is asked for, as the paint handler reads direction_ and not the
  // argument.
  direction_ = int(direction);
  OverviewButton->SetImage(directions_, direction_);
  DirectionImage->Invalidate();
}

}  // namespace kavrino
