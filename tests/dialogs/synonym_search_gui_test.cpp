// A slow synonym search driven as a user would, without a display and on each widget set:
// the dialog's own wait panel with Cancel, the dialog's controls off meanwhile, Cancel ends
// the search, and the program answers the user again.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "dialogs/query_wizard/synonym_search.h"
#include "kb/ws_errors.h"
#include "model/common_variables.h"
#include "session/session.h"
#include "session/wait_panel.h"
#include "tests/app/app_test_support.h"
#include "tests/app/main_window_gui_fixture.h"
#include "tests/dialogs/fake_search_road.h"
#include "tests/ui/support/user.h"
#include "ui/application.h"
#include "ui/button.h"
#include "ui/edit.h"
#include "ui/form.h"

namespace kavrino {
namespace {

using namespace ui;
using ui::testing::User;
using ui::testing::WaitUntil;
using ui::testing::WhenReady;

// A dialog with a synonym search: an edit, the search button and a button that only counts.
class SynonymSearchGuiTest : public MainWindowGuiFixture {
 protected:
  SynonymSearchGuiTest() {
    Start();
    road = &InstallFakeSearchRoad();
    Application().SetTitle("Synonym search test");
    dialog.SetCaption("Synonym search");
    dialog.SetBounds(200, 150, 480, 300);
    edit->SetBounds(16, 16, 200, 28);
    edit->SetParent(&dialog);
    add->SetCaption("Add");
    add->SetBounds(232, 16, 90, 30);
    add->SetParent(&dialog);
    add->OnClick = [this](TComponent&) {
      found = SearchSynonyms(Session(), dialog, edit->Text(), 0);
      ++searches;
    };
    other->SetCaption("Other");
    other->SetBounds(16, 250, 90, 30);
    other->SetParent(&dialog);
    other->OnClick = [this](TComponent&) { ++otherClicks; };
  }
  ~SynonymSearchGuiTest() override { SearchCancelled() = false; }
  // The search's wait panel while it is shown in the dialog.
  TWaitPanel* SearchPanel() {
    for (int i = 0; i < dialog.ControlCount(); ++i)
      if (auto* panel = dynamic_cast<TWaitPanel*>(dialog.Controls(i)))
        return panel->IsVisible() ? panel : nullptr;
    return nullptr;
  }

  TFakeSearchRoad* road = nullptr;
  TForm dialog{nullptr};
  TEdit* edit = New<TEdit>(&dialog, "EditSynonym");
  TButton* add = New<TButton>(&dialog, "ButtonSynAdd");
  TButton* other = New<TButton>(&dialog, "ButtonOther");
  std::vector<TComponentMatch> found = ProteinHits(2);
  int searches = 0, otherClicks = 0;
};

TEST_F(SynonymSearchGuiTest, ASlowSearchIsCancelledAndTheDialogAnswersAgain) {
  // The road answers only when the search is cancelled, as the web-service road does.
  road->Components = []() -> std::vector<TComponentMatch> {
    PollUntil([] { return bool(SearchCancelled()); }, "the search was not cancelled");
    throw TWsCancelled();
  };
  User().Show(dialog);
  User().Type(*edit, "P1");
  ASSERT_TRUE(WaitUntil([&] { return edit->Text() == "P1"; }));

  bool offDuring = false;
  int blockAt = 0;
  WhenReady([&] { return SearchPanel() != nullptr; },
            [&] {
              TWaitPanel& panel = *SearchPanel();
              offDuring = !add->IsEnabled() && !edit->IsEnabled() && !other->IsEnabled() &&
                          panel.ButtonWaitCancel->IsEnabled() &&
                          panel.ButtonWaitCancel->IsVisible();
              blockAt = panel.ImageBlock->Left();
            },
            "the search's wait panel");
  // The block slides on: the program keeps answering while it waits.
  WhenReady([&] { return SearchPanel() && SearchPanel()->ImageBlock->Left() != blockAt; },
            [&] { User().ClickButton(*SearchPanel()->ButtonWaitCancel); }, "the sliding block");
  User().AnswerMessageBox("Synonym search test", vk::Return);
  User().ClickButton(*add);
  ASSERT_TRUE(WaitUntil([&] { return searches == 1; }));
  EXPECT_TRUE(offDuring);
  EXPECT_TRUE(found.empty());
  EXPECT_EQ(road->Searches.size(), 1u);
  EXPECT_EQ(SearchPanel(), nullptr);
  EXPECT_TRUE(add->IsEnabled());
  EXPECT_TRUE(edit->IsEnabled());

  User().ClickButton(*other);
  EXPECT_TRUE(WaitUntil([&] { return otherClicks == 1; }));
  road->Components = [] { return ProteinHits(1); };
  User().ClickButton(*add);
  ASSERT_TRUE(WaitUntil([&] { return searches == 2; }));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].Name, "P0");
}

}  // namespace
}  // namespace kavrino
