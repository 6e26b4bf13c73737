// The options dialog against the private test server: the database list over a connection of
// its own, and saving, which reconnects the live connection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/options/options_form.h"
#include "session/session.h"
#include "session/settings.h"
#include "tests/app/app_test_support.h"
#include "tests/dialogs/options_test_support.h"
#include "tests/dialogs/query_commands_fixture.h"
#include "tests/files/files_test_support.h"
#include "ui/headless_backend.h"
#include "ui/message_box.h"

namespace kavrino {
namespace {

using namespace ui;
using ui::testing::User;

class OptionsDbTest : public QueryCommandsFixture {
 protected:
  // Each test gets a dialog built for its own main window and session. The backend's message list
  // is emptied after that, so the later checks count just what the test itself caused.
  void SetUp() override {
    QueryCommandsFixture::SetUp();
    OptionsForm.Set(new TOptionsForm(form, Session()));
    HeadlessBackend()->Messages.clear();
  }
  void TearDown() override { HeadlessBackend()->Messages.clear(); }

  /// The server's databases as a client of its own sees them, without information_schema.
  static std::vector<std::string> ServerDatabases() {
    // A separate client, so the expected list neither depends on the live connection nor touches
    // it.
    TDbConnection c;
    c.Connect(TestDbParams());
    TDbResult rows = c.Query("show databases");
    std::vector<std::string> names;
    while (rows.Next())
      if (rows.Text(0) != "information_schema") names.emplace_back(rows.Text(0));
    return names;
  }
  static std::string LiveDatabase() {
    // Asks the server rather than reading Params, so it tells which database the open connection
    // really uses.
    TDbResult rows = MySQL().Connection().Query("select database()");
    return rows.Next() ? std::string(rows.Text(0)) : "";
  }
  static std::vector<std::string> Items(const TComboBox& box) {
    std::vector<std::string> items;
    for (int i = 0; i < box.Items().Count(); ++i)
      items.push_back(box.Items().Strings(i));
    return items;
  }
};

TEST_F(OptionsDbTest, TheListComesOverItsOwnConnectionAndTheLiveOneStaysAsItWas) {
  form->MenuConnect->Click();
  ASSERT_TRUE(MySQL().Connection().Connected());
  // The server gives a new id to each login, so an equal id at the end proves that no reconnect
  // took place in between.
  const std::uint64_t session = MySQL().Connection().SessionId();
  const std::vector<std::string> expected = ServerDatabases();
  ASSERT_NE(std::find(expected.begin(), expected.end(), "kb"), expected.end());
  OpenSettings(
      *form,
      [&](TOptionsForm& d) {
        User().ShowItems(*d.ComboBoxDB);
        EXPECT_EQ(Items(*d.ComboBoxDB), expected);
        EXPECT_EQ(d.ComboBoxDB->Text(), "kb");
        EXPECT_FALSE(d.Model().ListMustReload());
        // Chosen from the list, but not saved.
        const auto other = std::find_if(expected.begin(), expected.end(),
                                        [](const std::string& n) { return n != "kb"; });
        // The server needs a second database besides kb. A failed ASSERT leaves just this lambda,
        // and OpenSettings still closes the dialog.
        ASSERT_NE(other, expected.end());
        User().ChooseComboItem(*d.ComboBoxDB, int(other - expected.begin()));
        EXPECT_EQ(d.ComboBoxDB->Text(), *other);
        // A wrong password: the error in the box, no message.
        User().Type(*d.EditPassword, "wrong");
        // Typing changed the login, so opening the items asks the server again. The failure
        // replaces the chosen name with the error text and empties the items.
        User().ShowItems(*d.ComboBoxDB);
        EXPECT_EQ(d.ComboBoxDB->Text(), "ERROR: Can not connect to server");
        EXPECT_EQ(d.ComboBoxDB->Items().Count(), 0);
      },
      false);
  EXPECT_TRUE(HeadlessBackend()->Messages.empty());
  // The dialog was cancelled, so neither the other database nor the wrong password may show in the
  // live connection or in its parameters.
  EXPECT_EQ(MySQL().Connection().SessionId(), session);
  EXPECT_EQ(LiveDatabase(), "kb");
  EXPECT_EQ(MySQL().Params.Database, "kb");
  EXPECT_EQ(MySQL().Params.Password, TestDbParams().Password);
}

TEST_F(OptionsDbTest, SavingReconnectsOrWarnsAndWritesTheFileEitherWay) {
  const std::string file = SettingsFileName(folder.Path().string() + "/");
  // The CPU count goes from 1 to 2 here and to 3 in the second round, so each check of the file
  // can tell which save wrote it.
  OpenSettings(
      *form, [&](TOptionsForm& d) { User().StepSpinEdit(*d.SpinEditCPU, 1); }, true);
  EXPECT_TRUE(HeadlessBackend()->Messages.empty());
  EXPECT_EQ(StatusText(0), "Conected");
  EXPECT_EQ(LiveDatabase(), "kb");
  // The four entity names come from the test database, which shows that saving also loaded the
  // dictionaries over the new connection.
  EXPECT_EQ(Dictionaries().EntityNames.Count(), 4);
  EXPECT_NE(ReadFileBytes(file).find("CPU count=2\n"), std::string::npos);

  OpenSettings(
      *form,
      [&](TOptionsForm& d) {
        // Type adds to the text already there, so the login fails with the real password followed
        // by "wrong".
        User().Type(*d.EditPassword, "wrong");
        User().StepSpinEdit(*d.SpinEditCPU, 1);
      },
      true);
  EXPECT_EQ(StatusText(0), "Disconnected");
  // Exactly one, because the first save added no message and the list was not cleared in between.
  ASSERT_EQ(HeadlessBackend()->Messages.size(), 1u);
  EXPECT_EQ(HeadlessBackend()->Messages[0].Text, "Can not connect to database");
  EXPECT_EQ(HeadlessBackend()->Messages[0].Type, TMsgDlgType::Warning);
  EXPECT_NE(ReadFileBytes(file).find("CPU count=3\n"), std::string::npos);
  // The password reaches the file, never the log.
  for (const std::string& line : ReadLines(folder.File("Kavrino.log")))
    EXPECT_EQ(line.find(TestDbParams().Password + "wrong"), std::string::npos) << line;
}

}  // namespace
}  // namespace kavrino
