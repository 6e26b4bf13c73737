#pragma once

// The main window on the backend under test with the query dialogs, logged in to the fixture
// knowledge base of the private test server (scripts/kb-server.sh) but not yet connected.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>

#include "dialogs/query_wizard/expand_form.h"
#include "dialogs/query_wizard/query_wizard_form.h"
#include "kb/knowledge_source.h"
#include "kb/mysql_data_module.h"
#include "kb/query_steps.h"
#include "model/knowledge_base.h"
#include "model/workspace.h"
#include "session/session.h"
#include "tests/app/main_window_gui_fixture.h"
#include "tests/kb/db_test_support.h"
#include "tests/ui/support/user.h"

namespace kavrino {

class QueryCommandsFixture : public MainWindowGuiFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(TestServerConfigured());
    Start();
    FormExpand.Set(new TFormExpand(form, Session()));
    QueryWizardForm.Set(new TQueryWizardForm(form, Session(), TWizardUse::NewNetwork));
    AddObjectsWizardForm.Set(new TQueryWizardForm(form, Session(), TWizardUse::AddObjects));
    Settings().StandAlong = false;
    MySQL().Params = TestDbParams();
  }

  std::string StatusText(int panel) const { return form->StatusBar->PanelText(panel); }
  TWorkSpace& Current() const { return *CurrentWorkSpace(); }

  /// Runs the query and loads what it finds into the tab, as a run's steps do.
  void Load(const TNetworkQuery& q) {
    // As a run starts: an earlier test's window cancelled everything as it closed.
    std::atomic<bool> loading{false};
    ASSERT_EQ(RunLoadQuery(Current(), RunNetworkQuery(q, KbContext()), loading, KbContext()).Status,
              TLoadStatus::Loaded);
  }
  /// Connects from the menu and loads the network of P1 alone, with every filter item
  /// checked, as a query wizard run leaves it.
  void ConnectAndLoadP1() {
    form->MenuConnect->Click();
    ASSERT_TRUE(KnowledgeBase().CheckConnection());
    TNetworkQuery q;
    q.Components = {{101, 1, 0}};
    q.TypeFilter = q.DatabaseFilter = q.InteractionTypeFilter = {1, 2};
    ASSERT_NO_FATAL_FAILURE(Load(q));
    const TDictionaries& d = Dictionaries();
    for (int i = 0; i < d.InteractionDatabases.Count(); ++i)
      Current().DatabaseChecks.Add("1");
    for (int i = 0; i < d.EntityNames.Count(); ++i)
      Current().TypeChecks.Add("1");
    for (int i = 0; i < d.InteractionTypeNames.Count(); ++i)
      Current().InteractionTypeChecks.Add("1");
    form->AfterGraphChanged();
    ASSERT_EQ(Current().Graph->VertexCount(), 1);
  }
  /// Makes the next expand dialog run act and then press OK.
  void AnswerExpand(std::function<void(TFormExpand&)> act = nullptr) {
    ui::testing::User().AnswerModal("Expand", [act](ui::TForm&) {
      if (act) act(*FormExpand);
      ui::testing::User().ClickButton(*FormExpand->ButtonOK);
    });
  }
};

}  // namespace kavrino
