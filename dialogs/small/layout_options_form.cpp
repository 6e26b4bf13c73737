/*
 * Builds the layout parameter dialog, fills it from ForceParams on showing and writes it back on
 * OK. One index ties everything together: LayoutParamLimits(), kLabels, spins_ and the value
 * arrays use the same order of nine parameters, so AddParam can build a row from the index alone.
 * Parameters 0 to 2 go on the first page, 3 to 6 on the spring page, and 7 and 8 in the group
 * below. All nine must be built before the first showing, since FormShow dereferences every entry
 * of spins_.
 */
#include "dialogs/small/layout_options_form.h"

#include <algorithm>
#include <string>

#include "dialogs/small/layout_options_model.h"
#include "model/resource_strings.h"
#include "session/step_runner.h"

namespace kavrino {

using namespace ui;

namespace {

// The labels of each parameter, in the order of LayoutParamLimits(): the description, whose
// "%s" becomes a line feed, and the "name = " label beside the edit (none in the common group).
struct TParamLabels {
  // Name and PrefixName become component names. A null PrefixName means no label beside the edit,
  // and Prefix is then not read.
  const char* Name;
  TResourceString Text;
  const char* PrefixName;
  TResourceString Prefix;
};
// AddParam looks up this table and the limits with the same index, so a row inserted or moved here
// must be inserted or moved there too.
constexpr TParamLabels kLabels[] = {
    {"LabelFq_K", rscoefficientrepulsionobj, "Label5", rsfqkequals},
    {"LabelFi_L", rscoefficientrepulsionforce, "Label6", rsfilequals},
    {"LabelF_l2", rscoefficientattractionforce, "Label7", rsfppequals},
    {"LabelF_l", rsnominallengthrepulsion, "Label1", rsflequals},
    {"LabelF_k", rscoefficientrepulsion, "Label2", rsfkequals},
    {"LabelF_m", rsnominallengthattraction, "Label4", rsfmequals},
    {"LabelF_p", rscoefficientattraction, "Label3", rsfpequals},
    {"LabelFr_R0", rsradiusforcefield, nullptr, rsradiusforcefield},
    {"LabelFr_L", rscoefficientgain, nullptr, rscoefficientgain},
};

// Leaves 4 pixels between the 36-pixel descriptions of neighbouring rows.
constexpr int kRowHeight = 40;
// The recommendation's designed place; the spin edits' column ends at kSpinRight.
constexpr int kHintLeft = 250, kHintWidth = 180, kSpinRight = 426;

}  // namespace

TLayoutOptionsForm::TLayoutOptionsForm(TComponent* owner, TSession& session) : TForm(owner) {
  SetName("LayoutOptionsForm");
  SetCaption(ResourceText(rslayoutproperties));
  SetBorderStyle(TBorderStyle::Dialog);
  SetPosition(TPosition::MainFormCenter);
  SetBounds(0, 0, 460, 480);
  BuildPages();
  BuildCommonGroup();
  BuildButtons();
  // Only the OK button is registered with the session's guard, and BuildButtons must have created
  // it by now.
  commands_ = session.Guard().RegisterControls({Button1});
  OnShow = [this](TComponent& sender) { FormShow(sender); };
  OnKeyDown = [this](TComponent& sender, TKey& key, TShiftState shift) {
    FormKeyDown(sender, key, shift);
  };
}

TLayoutOptionsForm::~TLayoutOptionsForm() {}

void TLayoutOptionsForm::BuildPages() {
  PageControl1 = New<TPageControl>(this, "PageControl1");
  PageControl1->SetBounds(8, 8, 444, 300);
  PageControl1->SetParent(this);
  TabSheetFirst = PutPage(this, PageControl1, "TabSheetFirst", ResourceText(rsslowlayout));
  TabSheetSpring = PutPage(this, PageControl1, "TabSheetSpring", ResourceText(rsquicklayout));
  Layout_Fq_K = AddParam(0, TabSheetFirst, 0);
  Layout_Fi_L = AddParam(1, TabSheetFirst, 1);
  Layout_Fp_P = AddParam(2, TabSheetFirst, 2);
  Layout_F_l = AddParam(3, TabSheetSpring, 0);
  TrackBar_F_l = New<TTrackBar>(this, "TrackBar_F_l");
  // The range is set before OnChange is attached, so setting it cannot write a value into
  // Layout_F_l through the handler.
  TrackBar_F_l->SetRange(kTrackBarFlMin, kTrackBarFlMax);
  TrackBar_F_l->SetBounds(8, 8 + kRowHeight, 420, 28);
  TrackBar_F_l->SetParent(TabSheetSpring);
  TrackBar_F_l->OnChange = [this](TComponent& sender) { TrackBar_F_lChange(sender); };
  // The track bar takes row 1 of this page, so from here on the row is no longer the index minus
  // 3: parameter 4 sits in row 2.
  Layout_F_k = AddParam(4, TabSheetSpring, 2);
  Layout_F_m = AddParam(5, TabSheetSpring, 3);
  Layout_F_p = AddParam(6, TabSheetSpring, 4);
  StaticText1 =
      PutCaptioned<TLabel>(this, TabSheetSpring, "StaticText1", ResourceText(rsrecomendvalue),
                           {kHintLeft, 5 * kRowHeight + 8, kHintWidth, 18});
  StaticText2 =
      PutCaptioned<TLabel>(this, TabSheetSpring, "StaticText2", ResourceText(rsfkrecommendation),
                           {kHintLeft, 5 * kRowHeight + 26, kHintWidth, 18});
}

void TLayoutOptionsForm::TextsChanged() {
  TForm::TextsChanged();
  // A longer recommendation stays whole by reaching left, ending with the spin edits at most.
  for (TLabel* hint : {StaticText1, StaticText2}) {
    // A hint that prefers 300 pixels gets left = min(250, 426 - 300) = 126 and so still ends at
    // 426, in line with the spin edits.
    const int width = std::max(kHintWidth, hint->PreferredSize().Width);
    hint->SetBounds(std::min(kHintLeft, kSpinRight - width), hint->Top(), width, hint->Height());
  }
}

// The panel's parent is the form, not a page, so these two parameters stay in view whichever page
// is active. It starts at y 314, just below the pages, which end at 308.
void TLayoutOptionsForm::BuildCommonGroup() {
  PanelCommon = New<TPanel>(this, "PanelCommon");
  PanelCommon->SetBevelOuter(TBevel::None);
  PanelCommon->SetBounds(8, 314, 444, 112);
  PanelCommon->SetParent(this);
  GroupBox1 = PutCaptioned<TGroupBox>(this, PanelCommon, "GroupBox1",
                                      ResourceText(rsparamextforcefield), {0, 0, 444, 112});
  Layout_Fr_R0 = AddParam(7, GroupBox1, 0);
  Layout_Fr_L = AddParam(8, GroupBox1, 1);
}

// OK has a handler that stores the values, Cancel only a modal result, so cancelling leaves
// ForceParams as it was.
void TLayoutOptionsForm::BuildButtons() {
  Button1 = PutCaptioned<TButton>(this, this, "Button1", ResourceText(rsok), {132, 436, 88, 32});
  Button1->SetModalResult(TModalResult::OK);
  Button1->OnClick = [this](TComponent& sender) { Button1Click(sender); };
  ButtonCancel =
      PutCaptioned<TButton>(this, this, "ButtonCancel", ResourceText(rscancel), {240, 436, 88, 32});
  ButtonCancel->SetModalResult(TModalResult::Cancel);
}

// Builds one parameter's row: the description, the optional prefix label and the spin edit with
// its limits. The row counts within parent and is separate from i: parameter 7 is row 0 of the
// common group, with its top at 8. No value is set here; FormShow does that.
TFloatSpinEdit* TLayoutOptionsForm::AddParam(std::size_t i, TWinControl* parent, int row) {
  const TLayoutParamLimits& limits = LayoutParamLimits()[i];
  const TParamLabels& labels = kLabels[i];
  const int top = 8 + row * kRowHeight;
  PutCaptioned<TLabel>(this, parent, labels.Name, FormatResource(labels.Text, {"\n"}),
                       {8, top, 230, 36});
  if (labels.PrefixName)
    PutCaptioned<TLabel>(this, parent, labels.PrefixName, ResourceText(labels.Prefix),
                         {246, top + 6, 56, 20});
  auto* spin = New<TFloatSpinEdit>(this, "Layout_" + std::string(limits.Name));
  spin->SetRange(limits.Min, limits.Max);
  spin->SetIncrement(limits.Step);
  spin->SetDecimalPlaces(limits.Decimals);
  spin->SetBounds(306, top, 120, 28);
  spin->SetParent(parent);
  // FormShow and Button1Click reach the edit through this entry; the returned pointer gives the
  // same control its named member.
  spins_[i] = spin;
  return spin;
}

// Reloads all nine edits at every showing, so values typed before a cancel do not come back.
void TLayoutOptionsForm::FormShow(TComponent&) {
  const std::array<double, 9> values = LayoutValuesForShow(ForceParams);
  for (std::size_t i = 0; i < values.size(); ++i)
    spins_[i]->SetValue(values[i]);
}

// The bar drives the edit, and nothing here moves the bar when the edit changes. OK reads the
// edit, so a value typed after dragging is the one stored.
void TLayoutOptionsForm::TrackBar_F_lChange(TComponent&) {
  Layout_F_l->SetValue(TrackBar_F_l->Position());
}

// Collects the values in index order, the order in which FormShow received them, and stores them
// in one call.
void TLayoutOptionsForm::Button1Click(TComponent&) {
  std::array<double, 9> values{};
  for (std::size_t i = 0; i < values.size(); ++i)
    values[i] = spins_[i]->Value();
  StoreLayoutValues(values, ForceParams);
}

// Plain Escape closes the window without running Button1Click, so ForceParams keeps its values.
// Zeroing key marks the key as handled.
void TLayoutOptionsForm::FormKeyDown(TComponent&, TKey& key, TShiftState shift) {
  if (shift != 0 || key != vk::Escape) return;
  Close();
  key = 0;
}

}  // namespace kavrino
