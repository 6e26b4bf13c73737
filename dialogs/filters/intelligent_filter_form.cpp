/*
 * Builds the dialog for two thresholds and an operator, and keeps its widgets in step with model_.
 * A change in a track bar or spin edit goes to the model first, and the partner widget is then set
 * from what the model made of it. Showing the form counts the marked vertices again, and that
 * count times the centrality appears as the absolute value. Choices are read from the model, not
 * from the widgets.
 */
#include "dialogs/filters/intelligent_filter_form.h"

#include <algorithm>
#include <string>

#include "model/common_variables.h"
#include "model/resource_strings.h"
#include "model/workspace.h"
#include "session/step_runner.h"

namespace kavrino {

using namespace ui;

namespace {

// The buttons are 88 wide, so the pair spans 120 to 320 and its middle, 220, is the middle of the
// 440 wide window.
constexpr int kWidth = 440, kWeightWidth = 316, kOkLeft = 120, kCancelLeft = 232;

}  // namespace

TFormIntelligentFilter::TFormIntelligentFilter(TComponent* owner, TSession& session)
    : TForm(owner) {
  SetName("FormIntelligentFilter");
  SetCaption(ResourceText(rsintelligentfilter));
  SetBorderStyle(TBorderStyle::Dialog);
  SetPosition(TPosition::MainFormCenter);
  SetBounds(0, 0, kWidth, 250);
  CreateThreshold(8, LabelCentrality, TrackBarCentrality, FloatSpinEditCentrality, "Centrality",
                  rscentralitythreshold);
  CreateThreshold(66, LabelSpecificity, TrackBarSpecificity, FloatSpinEditSpecificity,
                  "Specificity", rsspecificitythreshold);
  // The handlers are attached after CreateThreshold has set the start values, so those settings
  // cannot reach ShowAbsoluteValue, whose LabelConnectivity is made further down.
  TrackBarCentrality->OnChange = [this](TComponent& s) { TrackBarCentralityChange(s); };
  TrackBarSpecificity->OnChange = [this](TComponent& s) { TrackBarSpecificityChange(s); };
  FloatSpinEditCentrality->OnChange = [this](TComponent& s) { FloatSpinEditCentralityChange(s); };
  FloatSpinEditSpecificity->OnChange = [this](TComponent& s) { FloatSpinEditSpecificityChange(s); };
  ComboBoxOperator = Put<TComboBox>(this, this, "ComboBoxOperator", {8, 128, 100, 28});
  ComboBoxOperator->OnChange = [this](TComponent&) {
    model_.SetOperator(ComboBoxOperator->ItemIndex());
  };
  // The window texts refill the words in another language; the chosen index stays.
  for (TResourceString word : {rsand, rsor_big})
    ComboBoxOperator->Items().Add(ResourceText(word));
  ComboBoxOperator->ItemsChanged();
  // The words must stand in the order of TOperator, 0 for opAnd and 1 for opOr, because the item
  // index goes to the model and back unchanged.
  ComboBoxOperator->SetItemIndex(model_.Operator());
  LabelWeight = PutCaptioned<TLabel>(this, this, "LabelWeight", ResourceText(rsweightformula),
                                     {116, 133, kWeightWidth, 18});
  TFont bold;
  bold.Style = ui::fsBold | ui::fsItalic;
  LabelWeight->SetFont(bold);
  LabelAbsVal = PutCaptioned<TLabel>(this, this, "LabelAbsVal", ResourceText(rsabsolutevalue),
                                     {8, 168, 140, 18});
  LabelConnectivity =
      PutCaptioned<TLabel>(this, this, "LabelConnectivity", "0", {156, 168, 100, 18});
  absoluteRow_.Add(LabelAbsVal);
  absoluteRow_.Add(LabelConnectivity, false);
  KeepRowWhole(absoluteRow_);
  CreateButtons();
  // Only OK is registered with the guard; Cancel is not in the list.
  commands_ = session.Guard().RegisterControls({ButtonOK});
  OnShow = [this](TComponent& sender) { FormShow(sender); };
}

TFormIntelligentFilter::~TFormIntelligentFilter() {}

// The widgets come back through references to the form's own pointers, and the suffix completes
// their names, as in TrackBarCentrality.
void TFormIntelligentFilter::CreateThreshold(int top, TLabel*& label, TTrackBar*& bar,
                                             TFloatSpinEdit*& spin, const char* name,
                                             TResourceString caption) {
  const std::string suffix = name;
  label =
      PutCaptioned<TLabel>(this, this, "Label" + suffix, ResourceText(caption), {8, top, 300, 18});
  bar = Put<TTrackBar>(this, this, "TrackBar" + suffix, {8, top + 20, 300, 30});
  bar->SetAnchors(akLeft | akTop | akRight);
  bar->SetRange(0, TThreshold::kTrackMax);
  // A fresh TThreshold gives position 100000 and value 0.1, the same as the model's untouched
  // thresholds, so widgets and model agree before any handler has run.
  bar->SetPosition(TThreshold().Position());
  spin = Put<TFloatSpinEdit>(this, this, "FloatSpinEdit" + suffix, {316, top + 20, 116, 28});
  spin->SetAnchors(akTop | akRight);
  spin->SetRange(0, 1);
  // One step of the spin edit moves the track bar by 1000 positions; the six decimals below match
  // a single position, 0.000001.
  spin->SetIncrement(0.001);
  spin->SetDecimalPlaces(6);
  spin->SetValue(TThreshold().Value());
}

void TFormIntelligentFilter::CreateButtons() {
  ButtonOK =
      PutCaptioned<TButton>(this, this, "ButtonOK", ResourceText(rsok), {kOkLeft, 204, 88, 30});
  ButtonOK->SetModalResult(TModalResult::OK);
  ButtonCancel = PutCaptioned<TButton>(this, this, "ButtonCancel", ResourceText(rscancel),
                                       {kCancelLeft, 204, 88, 30});
  ButtonCancel->SetModalResult(TModalResult::Cancel);
}

void TFormIntelligentFilter::TextsChanged() {
  TForm::TextsChanged();
  // The formula stays on one line: the window widens for it, the track bars with it, and the
  // buttons stay in the middle.
  FitCaptionWidth(*LabelWeight, kWeightWidth);
  // At its normal width the formula ends at 116 + 316 = 432, which with the margin of 8 gives
  // exactly kWidth. Were it to end at 516, the window would be 524 wide and the buttons would move
  // right by 42.
  SetWidth(std::max(kWidth, LabelWeight->BoundsRect().Right() + 8));
  // Measured from the constants and not from the buttons' present places, so repeated calls do not
  // add up.
  const int shift = (Width() - kWidth) / 2;
  ButtonOK->SetLeft(kOkLeft + shift);
  ButtonCancel->SetLeft(kCancelLeft + shift);
}

void TFormIntelligentFilter::FormShow(TComponent&) {
  // Without a current workspace the model gets null and counts 0 marked vertices.
  model_.Show(CurrentWorkSpace() ? CurrentWorkSpace()->Graph.get() : nullptr);
  ShowAbsoluteValue();
}

void TFormIntelligentFilter::TrackBarCentralityChange(TComponent&) {
  model_.Centrality.SetPosition(TrackBarCentrality->Position());
  // If this sets off the spin edit's own handler, the value leads back to the same position
  // (250000 to 0.25 to 250000), so the pair comes to rest.
  FloatSpinEditCentrality->SetValue(model_.Centrality.Value());
  ShowAbsoluteValue();
}

// The absolute value depends on the centrality alone, so it is not refreshed here.
void TFormIntelligentFilter::TrackBarSpecificityChange(TComponent&) {
  model_.Specificity.SetPosition(TrackBarSpecificity->Position());
  FloatSpinEditSpecificity->SetValue(model_.Specificity.Value());
}

void TFormIntelligentFilter::FloatSpinEditCentralityChange(TComponent&) {
  model_.Centrality.SetValue(FloatSpinEditCentrality->Value());
  TrackBarCentrality->SetPosition(model_.Centrality.Position());
  ShowAbsoluteValue();
}

void TFormIntelligentFilter::FloatSpinEditSpecificityChange(TComponent&) {
  model_.Specificity.SetValue(FloatSpinEditSpecificity->Value());
  TrackBarSpecificity->SetPosition(model_.Specificity.Position());
}

void TFormIntelligentFilter::ShowAbsoluteValue() {
  LabelConnectivity->SetCaption(std::to_string(model_.AbsoluteValue()));
}

}  // namespace kavrino
