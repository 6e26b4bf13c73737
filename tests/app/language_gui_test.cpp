// The windows in the user's language: Russian from the environment at start, English again
// after a change of language, without a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "dialogs/options/options_form.h"
#include "model/common_variables.h"
#include "model/resource_strings.h"
#include "session/session.h"
#include "session/translation.h"
#include "tests/app/app_test_support.h"
#include "tests/app/main_window_gui_fixture.h"
#include "tests/files/files_test_support.h"
#include "tests/ui/support/user.h"
#include "ui/application.h"
#include "ui/combo_box.h"
#include "ui/menu.h"

namespace kavrino {
namespace {

using namespace ui;
using namespace ui::testing;

const std::string kExample = KAVRINO_EXAMPLES_DIR "/signalling-network.zel";

// On a display, a picture of the screen as a PPM file in the test's working folder, named
// after the test program, for a person to look at.
void SaveScreenshot(const std::string& what) {
  if (!User().Real()) return;
  Settle();
  TScreenshot shot;
  ASSERT_TRUE(TakeScreenshot("root", shot));
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").filename();
  std::ofstream out(program + "-" + what + ".ppm", std::ios::binary);
  out << "P6\n" << shot.Width << ' ' << shot.Height << "\n255\n";
  out.write(reinterpret_cast<const char*>(shot.Pixels.data()), std::streamsize(shot.Pixels.size()));
  EXPECT_TRUE(out.good());
}

class LanguageGuiTest : public MainWindowGuiFixture {
 protected:
  LanguageGuiTest() {
    WriteFileBytes(folder.File("Kavrino.cfg"), "[Database]\nStandAlong=1\n[Language]\nLang_dir=" +
                                                   std::string(KAVRINO_LANGUAGE_DIR) + "\nLang=\n");
  }
  ~LanguageGuiTest() override { ResetResourceTexts(); }

  std::vector<std::string> MenuBar() const {
    std::vector<std::string> captions;
    const TMenuItem& bar = *form->MainMenu->Items();
    for (int i = 0; i < bar.Count(); ++i)
      captions.push_back(bar.Items(i)->Caption());
    return captions;
  }
  // Opens a network through the file dialog of that title, as a user does.
  void OpenThroughDialog(const std::string& title, const std::string& name) {
    User().Show(*form);
    User().AnswerFileDialog(title, name + ".zel");
    User().PressKey(*form, 'O', ssCtrl);
    ASSERT_TRUE(WaitUntil([&] { return form->TabGraphWS->TabCaption(0) == name; })) << title;
  }

  ScopedVariable all{"LC_ALL", nullptr}, messages{"LC_MESSAGES", nullptr},
      lang{"LANG", "ru_RU.UTF-8"};
};

TEST_F(LanguageGuiTest, RussianFromTheEnvironmentAndEnglishAgainWithoutARestart) {
  for (const char* name : {"first.zel", "set.zel", "net.zel"})
    std::filesystem::copy_file(kExample, folder.File(name));
  Start({folder.File("first.zel")});
  ApplyWindowTexts();  // as start-up does once all windows exist
  EXPECT_EQ(MenuBar(), (std::vector<std::string>{"Файл", "Изменить", "Вид", "Укладка", "Анализ",
                                                 "Параметры", "Справка"}));
  EXPECT_EQ(form->MenuOpenXML->Caption(), "Открыть ...");
  EXPECT_EQ(form->MenuFindPaths->Caption(), "Найти кратчайшие пути");
  EXPECT_EQ(form->TabControl->TabCaption(3), "Поиск");
  SaveScreenshot("russian");
  // On a display the dialog is found by its title on screen.
  OpenThroughDialog("Открыть файл", "set");

  ApplyLanguage("en", "");
  EXPECT_EQ(MenuBar(), (std::vector<std::string>{"File", "Edit", "View", "Layout", "Analysis",
                                                 "Options", "Help"}));
  EXPECT_EQ(form->MenuOpenXML->Caption(), "Open ...");
  EXPECT_EQ(form->TabControl->TabCaption(3), "Search");
  OpenThroughDialog("Open file", "net");
}

TEST_F(LanguageGuiTest, EnglishChosenInTheOptionsComesBackAtOnce) {
  Start();
  // Owned by the application, as at start, so that a change of language reaches it.
  const std::unique_ptr<TOptionsForm> options(
      OptionsForm.Set(new TOptionsForm(&Application(), Session())));
  ApplyLanguage(Settings().Lang, Settings().FallbackLang);
  ASSERT_EQ(form->MenuSettings->Caption(), "Настройки");
  User().AnswerModal(ResourceText(rsoptions), [](TForm&) {
    User().SelectTab(*OptionsForm->OptionsPage, 2);
    ASSERT_TRUE(WaitUntil([] { return OptionsForm->OptionsPage->ActivePageIndex() == 2; }));
    Settle();
    User().ChooseComboItem(*OptionsForm->ComboBoxLanguage, 1);
    ASSERT_TRUE(WaitUntil([] { return OptionsForm->ComboBoxLanguage->ItemIndex() == 1; }));
    User().ClickButton(*OptionsForm->ButtonSave);
  });
  User().ChooseMainMenuItem(*form, *form->MenuSettings);
  ASSERT_TRUE(WaitUntil([] { return !OptionsForm->Visible(); }));
  EXPECT_EQ(Settings().Lang, "en");
  EXPECT_EQ(MenuBar(), (std::vector<std::string>{"File", "Edit", "View", "Layout", "Analysis",
                                                 "Options", "Help"}));
  EXPECT_EQ(OptionsForm->Caption(), "Options");
  EXPECT_EQ(form->TabControl->TabCaption(0), "All");
}

// Every tool button is as wide as the widget set needs for its caption, and none covers the
// next one or the zoom box.
void ExpectToolBarFits(const TMainForm& form, const std::string& language) {
  const std::vector<TControl*> row{form.SBOpenXML,      form.SBSaveXML,         form.SBSaveImage,
                                   form.SBQueryWizard,  form.SBPathQueryWizard, form.SBUndo,
                                   form.SBHideSelected, form.SBFilter,          form.SBExpand,
                                   form.SBReLayout,     form.SBFitOnScreen,     form.ScaleBox};
  for (std::size_t i = 0; i < row.size(); ++i) {
    const TControl& control = *row[i];
    if (i + 1 < row.size()) {
      const int needed = control.PreferredSize().Width;
      if (User().Real()) {
        EXPECT_GT(needed, 0) << language << ' ' << control.Name();
      }
      EXPECT_GE(control.Width(), needed) << language << ' ' << control.Caption();
    }
    if (i > 0) {
      EXPECT_LT(row[i - 1]->BoundsRect().Right(), control.Left()) << control.Name();
    }
  }
  EXPECT_LT(form.ScaleBox->BoundsRect().Right(), form.ButtonCloseTab->Left()) << language;
}

// The search button beside the side tree's search edit shows its whole caption too.
void ExpectSearchButtonFits(const TMainForm& form, const std::string& language) {
  const TControl& button = *form.SpeedButtonSearch;
  EXPECT_GE(button.Width(), button.PreferredSize().Width) << language;
  EXPECT_LT(form.EditSearch->BoundsRect().Right(), button.Left()) << language;
  EXPECT_LE(button.BoundsRect().Right(), form.TreePanel->Width()) << language;
}

TEST_F(LanguageGuiTest, ToolButtonsShowTheirWholeCaptionsInEitherLanguage) {
  Start();
  ApplyLanguage(Settings().Lang, Settings().FallbackLang);
  User().Show(*form);
  ASSERT_EQ(form->SBSaveImage->Caption(), "Изображение");
  ExpectToolBarFits(*form, "ru");
  ExpectSearchButtonFits(*form, "ru");
  // The longer Russian captions need more room than the English bar was designed with.
  if (User().Real()) {
    EXPECT_GT(form->ScaleBox->Left(), 698);
  }
  SaveScreenshot("tool-bar");

  ApplyLanguage("en", "");
  ASSERT_EQ(form->SBSaveImage->Caption(), "Image");
  ExpectToolBarFits(*form, "en");
  ExpectSearchButtonFits(*form, "en");
  EXPECT_LT(form->ScaleBox->Left(), 698 + 100);
}

}  // namespace
}  // namespace kavrino
