// The Filter and Intelligent filter dialogs driven as a user would, from the main window's
// commands on an example network: without a display and on each widget set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "dialogs/filters/filter_form.h"
#include "dialogs/filters/intelligent_filter_form.h"
#include "model/common_variables.h"
#include "model/resource_strings.h"
#include "model/workspace.h"
#include "session/session.h"
#include "session/translation.h"
#include "tests/app/main_window_gui_fixture.h"
#include "tests/ui/support/user.h"

namespace kavrino {
namespace {

using namespace ui;
using ui::testing::Settle;
using ui::testing::User;
using ui::testing::WaitUntil;

// Opens both filter dialogs from the main window's button, menus and shortcut, then compares the
// graph, the undo count and the workspace's check lists. An answer is registered before the
// command that shows the dialog, because it has to be ready when the modal run begins. The
// filter's work goes through the form's runner, so a closed dialog does not yet mean a filtered
// graph. The tests therefore wait until the dialog is gone and the runner is idle before they read
// results.
const std::string kExample = KAVRINO_EXAMPLES_DIR "/p53-pathway.zel";
constexpr std::int32_t kGene = 2;

// Plain vectors serve as snapshots of a list and let EXPECT_EQ compare and print whole lists.
std::vector<std::string> Lines(const TStringList& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i)
    lines.push_back(list.Strings(i));
  return lines;
}

class FilterDialogsGuiTest : public MainWindowGuiFixture {
 protected:
  FilterDialogsGuiTest() {
    // The main window has to be started first, as both dialogs are constructed with its form.
    Start({kExample});
    FilterForm.Set(new TFilterForm(form, Session()));
    FormIntelligentFilter.Set(new TFormIntelligentFilter(form, Session()));
  }
  // Resource texts are shared beyond one test, so they are reset here as well, in case a
  // translating test stops before its own reset.
  ~FilterDialogsGuiTest() override { ResetResourceTexts(); }
  // The Filter command becomes available only some time after the start. The wait stands here
  // because an ASSERT cannot be used in a constructor.
  void SetUp() override {
    ASSERT_TRUE(WaitUntil([&] { return form->MenuFilter->IsEnabled(); }));
  }
  TWorkSpace& Current() const { return *CurrentWorkSpace(); }
  // Walks the total count, which includes hidden vertices, whereas VertexCount falls when vertices
  // are hidden.
  std::vector<TVertex> OfType(std::int32_t type) const {
    std::vector<TVertex> found;
    const TGraph& g = *Current().Graph;
    for (std::int32_t i = 0; i < g.TotalVertexCount(); ++i)
      if (g.GetVertex(i)->Prop->ComponentType == type) found.push_back(g.GetVertex(i));
    return found;
  }
  // The pointers are sorted so that two filter runs compare equal when they hide the same
  // vertices, whatever their order in the graph.
  std::vector<TVertex> HiddenVertices() const {
    std::vector<TVertex> hidden;
    const TGraph& g = *Current().Graph;
    for (std::int32_t i = 0; i < g.TotalVertexCount(); ++i)
      if (g.IsVertexHidden(g.GetVertex(i))) hidden.push_back(g.GetVertex(i));
    std::sort(hidden.begin(), hidden.end());
    return hidden;
  }
  bool Idle() const { return !form->Runner().Running(); }
  /// What the view shows at the vertices' centres (nothing to read without a display).
  std::vector<TColor> Drawn(const std::vector<TVertex>& vertices) {
    std::vector<TColor> colours;
    // Without a display the result stays empty, so the colour comparisons in the first test hold
    // trivially there.
    if (User().Real())
      for (TVertex v : vertices)
        colours.push_back(User().ColorAt(*form->OpenGLControl, WindowPoint(v)));
    return colours;
  }
  // Counts the positions whose colours differ. The second list must be at least as long as the
  // first, which holds when both were drawn for the same vertices.
  static int Differing(const std::vector<TColor>& a, const std::vector<TColor>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
      n += a[i] != b[i];
    return n;
  }
};

TEST_F(FilterDialogsGuiTest, UncheckingAnObjectTypeHidesItsVerticesAndUndoBringsThemBack) {
  const std::vector<TVertex> genes = OfType(kGene);
  ASSERT_FALSE(genes.empty());
  // The check group is addressed by the row of the type in the dictionary, which need not equal
  // the type's id.
  const int item = Dictionaries().EntityNames.IndexOfObject(kGene);
  ASSERT_GE(item, 0);
  const std::int32_t visible = Current().Graph->VertexCount();
  // The colours are taken before filtering, as the reference for both the hidden and the restored
  // view.
  const std::vector<TColor> shown = Drawn(genes);
  TFilterForm& dialog = *FilterForm;
  User().AnswerModal("Filter", [&](TForm&) {
    EXPECT_EQ(dialog.PageControl->ActivePageIndex(), 0);
    EXPECT_EQ(dialog.CheckObjectType->Items().Strings(item), "Gene");
    EXPECT_TRUE(dialog.CheckObjectType->Checked(item));
    User().ToggleCheckGroupItem(*dialog.CheckObjectType, item);
    EXPECT_TRUE(WaitUntil([&] { return !dialog.CheckObjectType->Checked(item); }));
    User().ClickButton(*dialog.ButtonOK);
  });
  User().ClickButton(*form->SBFilter);
  // The undo count shows that the filter has been applied, and the idle runner that it has
  // finished.
  ASSERT_TRUE(WaitUntil([&] { return !dialog.Visible() && Current().UndoCount == 1 && Idle(); }));
  for (TVertex v : genes)
    EXPECT_TRUE(Current().Graph->IsVertexHidden(v)) << v->Prop->Name.str();
  // An upper bound, since vertices of other types may vanish along with the genes. With 50 visible
  // and 10 genes, at most 40 may remain.
  EXPECT_LE(Current().Graph->VertexCount(), visible - std::int32_t(genes.size()));
  // Every type stays checked except the one switched off, whose entry is an empty text.
  std::vector<std::string> checks(std::size_t(Dictionaries().EntityNames.Count()), "1");
  checks[std::size_t(item)] = "";
  EXPECT_EQ(Lines(Current().TypeChecks), checks);
  // The view no longer draws them: their centres show something else.
  EXPECT_TRUE(WaitUntil([&] { return Differing(Drawn(genes), shown) == int(shown.size()); }));

  ASSERT_TRUE(WaitUntil([&] { return form->SBUndo->IsEnabled(); }));
  User().ClickButton(*form->SBUndo);
  ASSERT_TRUE(WaitUntil([&] { return Current().Graph->VertexCount() == visible && Idle(); }));
  for (TVertex v : genes)
    EXPECT_FALSE(Current().Graph->IsVertexHidden(v));
  // The redraw may come later than the change to the graph, so the colours are read again until
  // they match the first reading.
  EXPECT_TRUE(WaitUntil([&] { return Differing(Drawn(genes), shown) == 0; }));
  // The dialog opens again with the lists the workspace now holds.
  User().AnswerModal("Filter", [&](TForm&) {
    // Undo brought the vertices back but not the type checks, so the gene row is still unchecked.
    EXPECT_FALSE(dialog.CheckObjectType->Checked(item));
    User().ClickButton(*dialog.ButtonCancel);
  });
  form->MenuFilter->Click();
  EXPECT_TRUE(WaitUntil([&] { return !dialog.Visible(); }));
}

TEST_F(FilterDialogsGuiTest, CancelChangesNothingAndEveryPageCanBeChangedOnTheWay) {
  // More databases than the page shows, so that its scroll bar has somewhere to go.
  for (int i = 0; i < 40; ++i)
    Dictionaries().InteractionDatabases.Add("Extra " + std::to_string(i), 100 + i);
  // The visible count and both lists are saved before the dialog opens, to be compared after
  // Cancel.
  const std::int32_t visible = Current().Graph->VertexCount();
  const std::vector<std::string> types = Lines(Current().TypeChecks);
  const std::vector<std::string> databases = Lines(Current().DatabaseChecks);
  TFilterForm& dialog = *FilterForm;
  User().AnswerModal("Filter", [&](TForm&) {
    for (int page = 0; page < kFilterPageCount; ++page) {
      // If the page does not appear, the answer is left at once, as further clicks would go to the
      // wrong page's controls.
      if (!WaitUntil([&] { return dialog.PageControl->ActivePageIndex() == page; }))
        return ADD_FAILURE() << "page " << page << " not shown";
      Settle();
      TFilterCheckPage& filter = *dialog.Pages[std::size_t(page)];
      ASSERT_GT(filter.Group->Items().Count(), 0) << page;
      User().ClickButton(*filter.UncheckAll);
      EXPECT_TRUE(WaitUntil([&] { return !filter.Group->Checked(0); })) << page;
      User().ToggleCheckGroupItem(*filter.Group, 0);
      EXPECT_TRUE(WaitUntil([&] { return filter.Group->Checked(0); })) << page;
      User().ClickButton(*filter.CheckAll);
      // Each page is left with everything unchecked, so Cancel has real changes to throw away.
      User().ClickButton(*filter.UncheckAll);
      EXPECT_TRUE(WaitUntil([&] { return !filter.Group->Checked(0); })) << page;
      // Pages whose rows all fit have no visible bar, and the scroll step is left out for them.
      if (filter.ScrollBar->Visible()) {
        User().StepScrollBar(*filter.ScrollBar, true);
        EXPECT_TRUE(WaitUntil([&] { return filter.Group->Top() < 0; })) << page;
      }
      User().ClickButton(*dialog.ButtonForward);
    }
    // The forty added databases guarantee that at least this page went through the scroll step
    // above.
    EXPECT_TRUE(dialog.Pages[2]->ScrollBar->Visible());
    // The loop's last click on the forward button found no further page, so one step back from the
    // last page leads to index 2.
    User().ClickButton(*dialog.ButtonBack);
    EXPECT_TRUE(WaitUntil([&] { return dialog.PageControl->ActivePageIndex() == 2; }));
    // A page chosen by its tab is where "<<" and ">>" go on from.
    User().SelectTab(*dialog.PageControl, 0);
    EXPECT_TRUE(WaitUntil([&] { return dialog.PageControl->ActivePageIndex() == 0; }));
    // Going on from the tab chosen last gives page 1. Counting from the page reached before, index
    // 2, would give 3.
    User().ClickButton(*dialog.ButtonForward);
    EXPECT_TRUE(WaitUntil([&] { return dialog.PageControl->ActivePageIndex() == 1; }));
    User().ClickButton(*dialog.ButtonCancel);
  });
  // This time the dialog is opened by Ctrl+F, a third way besides the button and the menu.
  User().PressKey(*form, 'F', ssCtrl);
  ASSERT_TRUE(WaitUntil([&] { return !dialog.Visible() && Idle(); }));
  EXPECT_EQ(Current().Graph->VertexCount(), visible);
  EXPECT_EQ(Current().UndoCount, 0);
  EXPECT_EQ(Lines(Current().TypeChecks), types);
  EXPECT_EQ(Lines(Current().DatabaseChecks), databases);

  // Opened again it starts on the first page from the workspace's lists; OK with every item
  // checked hides nothing.
  User().AnswerModal("Filter", [&](TForm&) {
    EXPECT_EQ(dialog.PageControl->ActivePageIndex(), 0);
    EXPECT_TRUE(dialog.CheckObjectType->Checked(0));
    // The database page was scrolled in the first run and has to start at the top again.
    EXPECT_EQ(dialog.Pages[2]->Group->Top(), 0);
    User().ClickButton(*dialog.ButtonOK);
  });
  form->MenuFilter->Click();
  ASSERT_TRUE(WaitUntil([&] { return !dialog.Visible() && Idle(); }));
  EXPECT_EQ(Current().Graph->VertexCount(), visible);
  // A filter that hides nothing leaves no undo step behind.
  EXPECT_EQ(Current().UndoCount, 0);
  // After OK the workspace holds one check for each database in the dictionary, the forty added
  // ones included.
  EXPECT_EQ(Current().DatabaseChecks.Count(), Dictionaries().InteractionDatabases.Count());
}

TEST_F(FilterDialogsGuiTest, IntelligentFilterCouplesItsControlsAndFiltersWithTheChosenOperator) {
  // The label turns the centrality into a number of marked vertices, so the test counts them
  // itself to know what to expect.
  std::int32_t marked = 0;
  for (std::int32_t i = 0; i < Current().Graph->VertexCount(); ++i)
    if (Current().Graph->GetVertex(i)->Prop->Marked) ++marked;
  ASSERT_GT(marked, 3);
  // The share of marked vertices is rounded up: 41 of them at 0.1 give 4.1 and so 5. The small
  // subtraction keeps a product a hair above a whole number, such as 4 plus a rounding error, from
  // becoming 5.
  const auto absolute = [&](double centrality) {
    return std::to_string(std::int64_t(std::ceil(marked * centrality - 1e-9)));
  };
  TFormIntelligentFilter& dialog = *FormIntelligentFilter;
  TTrackBar& centralityBar = *dialog.TrackBarCentrality;
  TFloatSpinEdit& centrality = *dialog.FloatSpinEditCentrality;
  // The bar counts in millionths, so position 250000 stands for 0.25. Bar, edit and label have to
  // agree all at once.
  const auto coupled = [&] {
    return centrality.Value() == centralityBar.Position() / 1e6 &&
           dialog.LabelConnectivity->Caption() == absolute(centrality.Value());
  };
  User().AnswerModal("Intelligent filter", [&](TForm&) {
    EXPECT_EQ(dialog.LabelConnectivity->Caption(), absolute(0.1));
    EXPECT_EQ(dialog.ComboBoxOperator->Text(), "AND");
    // A click beside the knob moves it towards the click (the headless bar takes no clicks).
    if (User().Real()) {
      User().ClickAt(centralityBar, {centralityBar.Width() * 3 / 4, centralityBar.Height() / 2});
      EXPECT_TRUE(WaitUntil([&] { return centralityBar.Position() > 100000 && coupled(); }))
          << centralityBar.Position() << " " << centrality.Value();
    }
    // The position is read back instead of assumed, because the click above moves the bar only
    // where there is a real display.
    const int clicked = centralityBar.Position();
    User().StepTrackBar(centralityBar, -1);
    EXPECT_TRUE(WaitUntil([&] { return centralityBar.Position() < clicked && coupled(); }))
        << centralityBar.Position() << " " << centrality.Value();
    User().TypeIntoSpinEdit(centrality, "0.25");
    EXPECT_TRUE(WaitUntil([&] { return centralityBar.Position() == 250000 && coupled(); }));
    EXPECT_EQ(dialog.LabelConnectivity->Caption(), absolute(0.25));
    User().TypeIntoSpinEdit(*dialog.FloatSpinEditSpecificity, "0.5");
    EXPECT_TRUE(WaitUntil([&] { return dialog.TrackBarSpecificity->Position() == 500000; }));
    // One step of the bar is one millionth, which takes 500000 to 499999 and the edit to 0.499999.
    User().StepTrackBar(*dialog.TrackBarSpecificity, -1);
    EXPECT_TRUE(WaitUntil([&] { return dialog.FloatSpinEditSpecificity->Value() == 0.499999; }))
        << dialog.FloatSpinEditSpecificity->Value();
    // Item 1 is OR, which arrives as false in the last field of the choices.
    User().ChooseComboItem(*dialog.ComboBoxOperator, 1);
    EXPECT_TRUE(WaitUntil([&] { return dialog.ComboBoxOperator->ItemIndex() == 1; }));
    User().ClickButton(*dialog.ButtonOK);
  });
  User().ChooseMainMenuItem(*form, *form->MenuIntelligentFilter);
  ASSERT_TRUE(WaitUntil([&] { return !dialog.Visible() && Idle(); }));
  // The values typed and stepped above are handed over exactly, without rounding to a coarser
  // scale.
  EXPECT_EQ(dialog.Choices(), (TIntelligentFilterChoices{0.25, 0.499999, false}));
  const std::vector<TVertex> hidden = HiddenVertices();
  EXPECT_FALSE(hidden.empty());
  EXPECT_EQ(Current().UndoCount, 1);

  // The same filter run directly hides the same vertices.
  form->MenuUndo->Click();
  // The undo has to finish first, so that the direct call starts from the same unfiltered graph as
  // the dialog's run did.
  ASSERT_TRUE(WaitUntil([&] { return Current().UndoCount == 0 && Idle(); }));
  Current().IntelligentFilter(0.25, 0.499999, false);
  EXPECT_EQ(HiddenVertices(), hidden);

  // Cancel runs nothing; the thresholds and the operator stay for the next opening.
  User().AnswerModal("Intelligent filter", [&](TForm&) {
    EXPECT_EQ(centrality.Value(), 0.25);
    EXPECT_EQ(dialog.ComboBoxOperator->Text(), "OR");
    User().ClickButton(*dialog.ButtonCancel);
  });
  User().ChooseMainMenuItem(*form, *form->MenuIntelligentFilter);
  ASSERT_TRUE(WaitUntil([&] { return !dialog.Visible() && Idle(); }));
  // The one undo step belongs to the direct call above, and the cancelled dialog added none.
  EXPECT_EQ(Current().UndoCount, 1);
}

TEST_F(FilterDialogsGuiTest, TheOperatorStaysChosenWhenItsWordsAreTranslated) {
  // Owned by the application, as at start-up, so that the window texts reach it.
  const std::unique_ptr<TFormIntelligentFilter> owned(
      FormIntelligentFilter.Set(new TFormIntelligentFilter(&Application(), Session())));
  // Set has put this dialog in the place of the fixture's, so the menu command below opens this
  // one. The unique_ptr deletes it when the test ends.
  TFormIntelligentFilter& dialog = *FormIntelligentFilter;
  EXPECT_EQ(Lines(dialog.ComboBoxOperator->Items()),
            (std::vector<std::string>{ResourceText(rsand), ResourceText(rsor_big)}));
  // Pairs the chosen row with the translated word expected for it, so both operators are tried.
  struct Case {
    int Chosen;
    std::string Shown;
  };
  for (const Case& c : {Case{0, "И"}, Case{1, "ИЛИ"}}) {
    User().AnswerModal("Intelligent filter", [&](TForm&) {
      User().ChooseComboItem(*dialog.ComboBoxOperator, c.Chosen);
      EXPECT_TRUE(WaitUntil([&] { return dialog.ComboBoxOperator->ItemIndex() == c.Chosen; }));
      User().ClickButton(*dialog.ButtonCancel);
    });
    User().ChooseMainMenuItem(*form, *form->MenuIntelligentFilter);
    ASSERT_TRUE(WaitUntil([&] { return !dialog.Visible(); }));
    // The words change while the dialog is closed and one row is already chosen. The combo box
    // takes them over when ApplyWindowTexts runs.
    SetResourceText(rsand, "И");
    SetResourceText(rsor_big, "ИЛИ");
    ApplyWindowTexts();
    EXPECT_EQ(dialog.ComboBoxOperator->Items().Strings(1), "ИЛИ");
    // The shown text follows the chosen row into the new language instead of keeping the old word
    // or losing the choice.
    EXPECT_EQ(dialog.ComboBoxOperator->Text(), c.Shown);
    // The mode has to depend on the row and not on the word, as comparing with "AND" would fail
    // after translation.
    EXPECT_EQ(dialog.Choices().AndMode, c.Chosen == 0);
    // The original words are restored and applied again, so the next case starts from the same
    // texts as the first.
    ResetResourceTexts();
    ApplyWindowTexts();
  }
}

}  // namespace
}  // namespace kavrino
