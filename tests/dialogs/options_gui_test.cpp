// The options dialog driven as a user would, from the Settings command: without a display and
// on each widget set.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/main_form.h"
#include "dialogs/options/options_form.h"
#include "kb/db_connection.h"
#include "kb/mysql_data_module.h"
#include "model/colors.h"
#include "model/common_variables.h"
#include "session/session.h"
#include "session/settings.h"
#include "tests/app/main_window_gui_fixture.h"
#include "tests/dialogs/options_test_support.h"
#include "tests/files/files_test_support.h"
#include "tests/ui/support/user.h"
#include "ui/application.h"
#include "ui/headless_backend.h"

namespace kavrino {
namespace {

using namespace ui;
using ui::testing::Settle;
using ui::testing::User;
using ui::testing::WaitUntil;

// Red, green and blue all differ (33, 66 and 99 hex, red in the lowest byte), so a swap of
// channels on the way to the settings or the file would show.
constexpr TColor kChosen = 0x996633;
constexpr const char* kBox = "Kavrino box";

class OptionsGuiTest : public MainWindowGuiFixture {
 protected:
  // The dialog needs the main window, so Start comes first. The hook for the standard dialogs
  // captures this fixture and has to be taken off again before the fixture is gone.
  OptionsGuiTest() {
    Start();
    OptionsForm.Set(new TOptionsForm(form, Session()));
    // Boxes take the application's title; the main window's is another.
    Application().SetTitle(kBox);
    if (HeadlessBackend())
      HeadlessBackend()->OnDialog = [this](TCommonDialog& d) { return Answer(d); };
  }
  // The backend would otherwise keep a callback into a destroyed fixture.
  ~OptionsGuiTest() override {
    if (THeadlessBackend* headless = HeadlessBackend()) headless->OnDialog = nullptr;
  }
  // Ends in a slash, because the paths expected in the tests are made by plain joining, such as
  // Folder() + "Pic2".
  std::string Folder() const { return folder.Path().string() + "/"; }
  std::string SettingsText() const { return ReadFileBytes(folder.File("Kavrino.cfg")); }

  // Without a display the standard dialogs are answered here; on one they are confirmed
  // with Return as they open and keep what they were opened with.
  bool Answer(TCommonDialog& d) {
    // Each cast matches just its own kind of dialog. Any other dialog is confirmed with the values
    // it was opened with.
    if (auto* colour = dynamic_cast<TColorDialog*>(&d)) colour->SetColor(kChosen);
    if (auto* font = dynamic_cast<TFontDialog*>(&d))
      font->SetFont({"DejaVu Serif", 14, ui::fsBold | ui::fsItalic, clRed});
    if (auto* dir = dynamic_cast<TSelectDirectoryDialog*>(&d)) dir->SetFileName(Folder() + "po");
    return true;
  }
  // Call this before the step that opens the box: that step may not return until the box is
  // answered. Without a display it does nothing, as messages are recorded by the backend and
  // standard dialogs go through Answer.
  void ConfirmNext(const char* title) {
    if (User().Real()) User().AnswerMessageBox(title, vk::Return);
  }
  // Waits for the page to be active and then for the window to settle, so that the next click
  // meets controls that are already in place.
  void ShowPage(TOptionsForm& dialog, int index) {
    User().SelectTab(*dialog.OptionsPage, index);
    EXPECT_TRUE(WaitUntil([&] { return dialog.OptionsPage->ActivePageIndex() == index; }));
    Settle();
  }
  /// Clicks a button that opens a standard dialog and waits until the dialog is gone.
  void ClickForDialog(TButton& button, const char* title, bool cancel = false) {
    bool done = false;
    // The button's own handler is wrapped for one click. It returns when its dialog has closed, so
    // done, set after it, means that the dialog is gone and its result has been taken over.
    const TNotifyEvent click = button.OnClick;
    button.OnClick = [&](TComponent& sender) {
      click(sender);
      done = true;
    };
    // The answer is arranged before the click, since the dialog opens inside the click.
    if (cancel)
      User().CancelFileDialog(title);
    else
      ConfirmNext(title);
    User().ClickButton(button);
    EXPECT_TRUE(WaitUntil([&] { return done; })) << button.Name();
    // The wrapper refers to local variables of this function, so it must not stay on the button
    // after the return. EXPECT above does not leave the function, so the handler is put back even
    // when the wait fails.
    button.OnClick = click;
    Settle();
  }
};

TEST_F(OptionsGuiTest, WhatTheUserChangesIsSavedAndReadBackAfterARestart) {
  ASSERT_TRUE(form->MenuSettings->IsEnabled());
  OpenSettings(
      *form,
      [&](TOptionsForm& d) {
        // The state before any input: first page, default port, hidden passwords, and the MySQL
        // group enabled in place of the web service.
        EXPECT_EQ(d.OptionsPage->ActivePageIndex(), 0);
        EXPECT_EQ(d.EditPort->Text(), "3306");
        EXPECT_TRUE(d.EditWSPassword->Password());
        EXPECT_TRUE(d.EditProxyPassword->Password());
        EXPECT_TRUE(d.EditPassword->Password());
        EXPECT_TRUE(d.GroupBoxMySQL->IsEnabled());
        EXPECT_FALSE(d.GroupBoxWebservice->IsEnabled());
        // The web service with its proxy, then MySQL again.
        User().ClickCheckBox(*d.CheckBoxUseWebservice);
        EXPECT_TRUE(WaitUntil([&] { return d.GroupBoxWebservice->IsEnabled(); }));
        EXPECT_FALSE(d.GroupBoxMySQL->IsEnabled());
        // Choosing the web service is not enough to enable the proxy fields; their own check box
        // has to be set too.
        EXPECT_FALSE(d.GroupBoxProxy->IsEnabled());
        User().ClickCheckBox(*d.CheckBoxProxy);
        EXPECT_TRUE(WaitUntil([&] { return d.GroupBoxProxy->IsEnabled(); }));
        // Type adds to what is there: the proxy port 3128 becomes 31281, still within 65535 and so
        // accepted without a box, while the empty passwords become "1".
        for (TEdit* edit : {d.EditWSAddress, d.EditWSUsername, d.EditWSPassword, d.EditProxyHost,
                            d.EditProxyPort, d.EditProxyUser, d.EditProxyPassword})
          User().Type(*edit, "1");
        // Back to MySQL, but the proxy box stays checked and its values stay filled in. The checks
        // after the restart expect UseProxy and those values although UseWebservice is off.
        User().ClickCheckBox(*d.CheckBoxUseWebservice);
        EXPECT_TRUE(WaitUntil([&] { return d.GroupBoxMySQL->IsEnabled(); }));
        // A server that refuses at once: entering the database box reads its list.
        User().Type(*d.EditHost, "127.0.0.1");
        // Emptied first, or the typed 1 would be added to 3306 and give 33061.
        d.EditPort->SetText("");
        User().Type(*d.EditPort, "1");
        for (TEdit* edit : {d.EditUsername, d.EditPassword})
          User().Type(*edit, "h");
        // Comes after the login fields, because entering the box may put an error text in it. The
        // typed name has to replace that text, and kb2 is what must be saved.
        User().TypeIntoComboBox(*d.ComboBoxDB, "kb2");
        // Two clicks bring the box back to where it was, so StandAlong is still expected to be on
        // after the restart.
        for (int i = 0; i < 2; ++i)
          User().ClickCheckBox(*d.CheckBoxStandAlong);

        ShowPage(d, 1);
        // Four colours and then the font. The order matters: the font answer carries red, yet the
        // colour chosen before it is the one expected in the settings.
        ClickForDialog(*d.ButtonBackground, "Select color");
        ClickForDialog(*d.ButtonSelection, "Select color");
        ClickForDialog(*d.ButtonEdgeSelection, "Select color");
        ClickForDialog(*d.Button3, "Select color");
        ClickForDialog(*d.ButtonFont, "Select font");
        if (User().Real()) {
          // The widget sets' own colour choosers are not driven: the swatch takes the colour.
          EXPECT_EQ(d.BackgroundColor->Color(), clBlack);
          d.BackgroundColor->SetColor(kChosen);
        }
        EXPECT_EQ(d.BackgroundColor->Color(), kChosen);

        ShowPage(d, 2);
        User().ChooseComboItem(*d.ComboBoxLanguage, 1);
        // Two steps up from 1 give 3. The value is checked at the end of this function, when the
        // widget has had time to report it.
        User().StepSpinEdit(*d.SpinEditCPU, 2);
        // Added to the shown relative path, so Pic becomes Pic2. It is stored with the program
        // folder in front and written to the file without it.
        User().Type(*d.EditImagePath, "2");
        User().Type(*d.EditBrowserCommand, "/usr/bin/browser");
        User().Type(*d.EditMailCommand, "/usr/bin/mailer");
        // Makes "languages" of the shown "language". Without a display the folder answer then
        // replaces it with the po folder; on a display the chooser is cancelled and the typed text
        // has to survive.
        User().Type(*d.EditLangPath, "s");
        // On a display the folder chooser is left with Escape.
        ClickForDialog(*d.Button2, "Select folder", User().Real());
        if (!User().Real()) {
          EXPECT_EQ(d.EditLangPath->Text(), Folder() + "po");
        }
        EXPECT_FALSE(d.GPUCheckBox->IsEnabled());
        EXPECT_FALSE(d.GPUCheckBox->Checked());

        ShowPage(d, 3);
        // Load links is checked but cannot be changed by the user, so just Load sentences is
        // clicked below.
        EXPECT_FALSE(d.CheckBoxLoadLinks->IsEnabled());
        EXPECT_TRUE(d.CheckBoxLoadLinks->Checked());
        User().ClickCheckBox(*d.CheckBoxLoadSentences);
        EXPECT_TRUE(WaitUntil([&] { return !d.CheckBoxLoadSentences->Checked(); }));
        EXPECT_TRUE(WaitUntil([&] { return d.SpinEditCPU->Value() == 3; }));
      },
      true);

  // In force at once.
  EXPECT_EQ(GLColor4ToColor(Settings().BackgroundColor), kChosen);
  EXPECT_EQ(Settings().CPUCount, 3);
  EXPECT_EQ(Settings().Lang, "en");
  EXPECT_EQ(Settings().ImagePath, Folder() + "Pic2");
  EXPECT_EQ(MySQL().Params.Host, "127.0.0.1");
  EXPECT_EQ(MySQL().Params.Port, "1");
  EXPECT_EQ(MySQL().Params.Database, "kb2");

  // The view is drawn anew on the new background.
  if (User().Real()) {
    // Samples a point near the corner. The wait allows for the repaint, which comes some time
    // after the save.
    EXPECT_TRUE(WaitUntil([&] { return User().ColorAt(*form->OpenGLControl, {4, 4}) == kChosen; }));
  }

  // A restart reads what was saved.
  Settings() = {};
  GLFont() = {};
  TDbParams db;
  LoadSettings(Folder(), db);
  EXPECT_EQ(GLColor4ToColor(Settings().BackgroundColor), kChosen);
  EXPECT_EQ(Settings().CPUCount, 3);
  EXPECT_EQ(Settings().Lang, "en");
  EXPECT_EQ(Settings().ImagePath, Folder() + "Pic2");
  EXPECT_FALSE(Settings().LoadSentencesEnabled);
  EXPECT_TRUE(Settings().StandAlong);
  EXPECT_TRUE(Settings().UseProxy);
  EXPECT_FALSE(Settings().UseWebservice);
  EXPECT_EQ(Settings().ProxyServer, "1");
  EXPECT_EQ(Settings().ProxyPort, "31281");
  EXPECT_EQ(Settings().ProxyPassword, "1");
  EXPECT_EQ(Settings().WebServicePassword, "1");
  EXPECT_EQ(Settings().BrowserCommand, "/usr/bin/browser");
  EXPECT_EQ(Settings().MailCommand, "/usr/bin/mailer");
  EXPECT_EQ(db.Host, "127.0.0.1");
  EXPECT_EQ(db.Username, "h");
  EXPECT_EQ(db.Password, "h");
  EXPECT_EQ(db.Port, "1");
  EXPECT_EQ(db.Database, "kb2");
  // The two runs end differently: "language" plus the typed "s" where the chooser was cancelled,
  // the answered folder where it was confirmed.
  EXPECT_EQ(Settings().LangDir, Folder() + (User().Real() ? "languages" : "po"));
  // On a display the choosers are confirmed as they opened and just the background swatch was set
  // by hand, so the other colours and the font are checked without a display only.
  if (!User().Real()) {
    EXPECT_EQ(GLColor4ToColor(Settings().SelectionColor), kChosen);
    EXPECT_EQ(GLColor3ToColor(Settings().EdgeSelectionColor), kChosen);
    EXPECT_EQ(GLColor4ToColor(Settings().FontColor), kChosen);
    EXPECT_EQ(GLFont().Name, "DejaVu Serif");
    EXPECT_EQ(GLFont().Size, 14);
    // The dialog's style flags and those of the stored font are separate sets of the same names,
    // hence the explicit namespaces.
    EXPECT_EQ(GLFont().Style, kavrino::fsBold | kavrino::fsItalic);
    // Not the red that the font dialog returned: the font's colour comes from its own colour
    // button.
    EXPECT_EQ(GLFont().Color, kChosen);
  }
  // Saved relative to the program folder.
  EXPECT_NE(SettingsText().find("ImagePath=Pic2\n"), std::string::npos);
}

TEST_F(OptionsGuiTest, ABadPortIsRefusedAndCancelKeepsEverything) {
  // The file's bytes and a copy of the parameters are taken before the dialog opens, for
  // comparison after Cancel.
  const std::string saved = SettingsText();
  const TDbParams before = MySQL().Params;
  if (HeadlessBackend()) HeadlessBackend()->Messages.clear();
  OpenSettings(
      *form,
      [&](TOptionsForm& d) {
        d.EditPort->SetText("");
        // The port is checked when the focus leaves the edit, so the answer must be waiting before
        // the next field is typed into.
        ConfirmNext(kBox);
        User().Type(*d.EditPort, "70000");
        User().Type(*d.EditUsername, "u");  // leaves the port
        // 70000 is above 65535, so the edit falls back to the last valid port, the 3306 loaded
        // with the dialog.
        EXPECT_TRUE(WaitUntil([&] { return d.EditPort->Text() == "3306"; })) << d.EditPort->Text();
        Settle();
        // The proxy port shares the last valid port.
        User().ClickCheckBox(*d.CheckBoxUseWebservice);
        User().ClickCheckBox(*d.CheckBoxProxy);
        EXPECT_TRUE(WaitUntil([&] { return d.GroupBoxProxy->IsEnabled(); }));
        ConfirmNext(kBox);
        // Added to the proxy port already shown, which makes it no number. The edit then shows
        // 3306, the MySQL port, and not its own earlier value.
        User().Type(*d.EditProxyPort, "abc");
        User().Type(*d.EditProxyHost, "p");
        EXPECT_TRUE(WaitUntil([&] { return d.EditProxyPort->Text() == "3306"; }))
            << d.EditProxyPort->Text();
        Settle();
        EXPECT_EQ(d.OptionsPage->ActivePageIndex(), 0);
        // Accepted ports stay.
        d.EditProxyPort->SetText("");
        // The highest port allowed. Leaving the edit must neither change it nor raise a box, which
        // the count of two messages below confirms.
        User().Type(*d.EditProxyPort, "65535");
        User().Type(*d.EditProxyHost, "q");
        Settle();
        EXPECT_EQ(d.EditProxyPort->Text(), "65535");
        ShowPage(d, 2);
        ClickForDialog(*d.Button1, "Select folder", User().Real());
        if (!User().Real()) {
          EXPECT_EQ(d.EditImagePath->Text(), Folder() + "po");
        }
      },
      false);
  if (HeadlessBackend()) {
    // One for 70000 and one for the proxy port with letters in it.
    ASSERT_EQ(HeadlessBackend()->Messages.size(), 2u);
    for (const auto& m : HeadlessBackend()->Messages) {
      EXPECT_EQ(m.Text, "Enter correct port (0 - 65535)");
      EXPECT_EQ(m.Type, TMsgDlgType::Error);
    }
  }
  // Cancel drops what was edited, and the file must be the same byte for byte, so it may not even
  // be written anew with other values.
  EXPECT_EQ(SettingsText(), saved);
  EXPECT_EQ(MySQL().Params.Username, before.Username);
  EXPECT_EQ(MySQL().Params.Port, before.Port);
  EXPECT_FALSE(Settings().UseWebservice);
  EXPECT_FALSE(Settings().UseProxy);
  // Still the old folder, although the edit showed the one picked in the dialog.
  EXPECT_EQ(Settings().ImagePath, Folder() + "Pic");

  // The next opening shows the values in force again.
  OpenSettings(
      *form,
      [&](TOptionsForm& d) {
        EXPECT_FALSE(d.CheckBoxUseWebservice->Checked());
        EXPECT_EQ(d.EditUsername->Text(), before.Username);
      },
      false);
}

// The translation finds the labels and pages by these names.
TEST_F(OptionsGuiTest, LabelsAndPagesHaveTheirNamesAndTexts) {
  const std::pair<const char*, const char*> named[] = {
      {"TabDBConnection", "Database connection"},
      {"LabelHost", "Host"},
      {"LabelPort", "Port"},
      {"LabelUsername", "Username"},
      {"LabelPassword", "Password"},
      {"LabelDatabase", "Database name"},
      {"GroupBoxWebservice", "Webservice settings"},
      {"LabelWSAddress", "Webservice address"},
      {"LabelWSUsername", "Username"},
      {"LabelWSPassword", "Password"},
      {"CheckBoxProxy", "Use proxy"},
      {"GroupBoxProxy", "Proxy settings"},
      {"LabelProxyHost", "Host"},
      {"LabelProxyPort", "Port"},
      {"LabelProxyUser", "Username"},
      {"LabelProxyPassword", "Password"},
      {"TabSheetColor", "Colors"},
      {"LabelSelectionColor", "Selection color"},
      {"LabelEdgeSelectionColor", "Edge selection color"},
      {"LabelFont", "Font"},
      {"FontExample", "Example"},
      {"TabCommon", "Common"},
      {"Label1", "Select language"},
      {"Label2", "CPU count"},
      {"LabelImagePath", "Path to icons"},
      {"LabelLangPath", "Path to language files"},
      {"GPUCheckBox", "GPU Acceleration"},
      {"LoadPage", "Load properties"},
      {"CheckBoxLoadSentences", "Load sentences"},
      {"CheckBoxLoadLinks", "Load links"},
      {"ButtonSave", "Save"},
      {"ButtonCancel", "Cancel"},
  };
  for (const auto& [name, text] : named) {
    // Looked up by name at run time, so renaming a component in the form breaks this lookup
    // without any error from the compiler. Every entry has to be a TControl, since the cast to a
    // reference throws for anything else.
    const TComponent* c = OptionsForm->FindComponent(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(dynamic_cast<const TControl&>(*c).Caption(), text) << name;
  }
  EXPECT_EQ(OptionsForm->Caption(), "Options");
  // Three entries, matching the indexes 0 to 2 that the dialog's model uses: no fixed language, en
  // and ru.
  EXPECT_EQ(OptionsForm->ComboBoxLanguage->Items().Count(), 3);
}

TEST_F(OptionsGuiTest, AnUnreachableServerShowsTheErrorInTheDatabaseBoxWhichSaveDoesNotStore) {
  // Gives the box a real name before the dialog opens. This is the name that has to outlive the
  // error text.
  MySQL().Params.Database = "kb";
  OpenSettings(
      *form,
      [&](TOptionsForm& d) {
        d.EditHost->SetText("");
        User().Type(*d.EditHost, "127.0.0.1");
        d.EditPort->SetText("");
        User().Type(*d.EditPort, "1");
        // Opening the items makes the dialog log in with the changed host and port. Nothing
        // answers there, so the box shows the error in place of a name.
        User().ShowItems(*d.ComboBoxDB);
        EXPECT_TRUE(WaitUntil([&] {
          return d.ComboBoxDB->Text() == "ERROR: Can not connect to server";
        })) << d.ComboBoxDB->Text();
        EXPECT_EQ(d.ComboBoxDB->Items().Count(), 0);
        // A failed attempt counts as done for this login, so the list is not due for reading again
        // until a login field changes.
        EXPECT_FALSE(d.Model().ListMustReload());
      },
      true);
  EXPECT_EQ(MySQL().Params.Host, "127.0.0.1");
  // The new host is saved, but the database keeps its earlier name: the error shown in the box
  // must not be taken for one.
  EXPECT_EQ(MySQL().Params.Database, "kb");
  EXPECT_NE(SettingsText().find("Database=kb\n"), std::string::npos);
}

TEST_F(OptionsGuiTest, SavingWithAnUnreachableWebServiceWarnsAndStillWritesTheFile) {
  if (HeadlessBackend()) HeadlessBackend()->Messages.clear();
  OpenSettings(
      *form,
      [&](TOptionsForm& d) {
        // One click turns StandAlong off, as the check after saving confirms.
        User().ClickCheckBox(*d.CheckBoxStandAlong);
        User().ClickCheckBox(*d.CheckBoxUseWebservice);
        EXPECT_TRUE(WaitUntil([&] { return d.GroupBoxWebservice->IsEnabled(); }));
        d.EditWSAddress->SetText("");
        User().Type(*d.EditWSAddress, "http://127.0.0.1:1/services/ZELService");
        // Prepared as the last step, because OpenSettings clicks Save as soon as this function
        // returns and the warning opens during that click.
        ConfirmNext(kBox);
      },
      true);
  // The failed connection does not undo the choice: the settings keep the web service, the status
  // shows the lost connection, and the file holds the new address.
  EXPECT_TRUE(Settings().UseWebservice);
  EXPECT_FALSE(Settings().StandAlong);
  EXPECT_EQ(form->StatusBar->PanelText(0), "Disconnected");
  if (HeadlessBackend()) {
    ASSERT_EQ(HeadlessBackend()->Messages.size(), 1u);
    EXPECT_EQ(HeadlessBackend()->Messages[0].Text, "Cannot unable to connect to webservice");
    EXPECT_EQ(HeadlessBackend()->Messages[0].Type, TMsgDlgType::Warning);
  }
  EXPECT_NE(SettingsText().find("UseWebservice=1\n"), std::string::npos);
  EXPECT_NE(SettingsText().find("Address=http://127.0.0.1:1/services/ZELService\n"),
            std::string::npos);
}

TEST_F(OptionsGuiTest, AFailedSaveSaysSoAndKeepsTheOldFile) {
  // A directory in the file's place cannot be opened for writing, whatever rights the user running
  // the test has. The file has to be removed first, or the directory could not be created under
  // its name.
  std::filesystem::remove(folder.File("Kavrino.cfg"));
  std::filesystem::create_directory(folder.File("Kavrino.cfg"));
  if (HeadlessBackend()) HeadlessBackend()->Messages.clear();
  OpenSettings(
      *form,
      [&](TOptionsForm& d) {
        ShowPage(d, 2);
        User().StepSpinEdit(*d.SpinEditCPU, 1);
        EXPECT_TRUE(WaitUntil([&] { return d.SpinEditCPU->Value() == 2; }));
        ConfirmNext(kBox);
      },
      true);
  if (HeadlessBackend()) {
    ASSERT_EQ(HeadlessBackend()->Messages.size(), 1u);
    // Just the first line is fixed; the text after it is left open and printed if the check fails.
    EXPECT_TRUE(HeadlessBackend()->Messages[0].Text.starts_with("Can not save configuration\n"))
        << HeadlessBackend()->Messages[0].Text;
  }
  // The failed save must leave what stood under that name and not remove or replace it.
  EXPECT_TRUE(std::filesystem::is_directory(folder.File("Kavrino.cfg")));
  // The values stay in force for this run.
  EXPECT_EQ(Settings().CPUCount, 2);
}

}  // namespace
}  // namespace kavrino
