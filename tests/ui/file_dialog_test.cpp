/*
 * Runs the file and folder dialogs with a simulated user who types a name or cancels. Execute
 * returns only when its dialog has ended, so each test arranges the answer first, addressed by the
 * dialog's title, and then calls Execute. The fixture supplies a shown owner form and a temporary
 * folder that is removed after each test.
 */
#include <unistd.h>

#include <filesystem>

#include "model/resource_strings.h"
#include "tests/ui/support/ui_test.h"
#include "ui/open_dialog.h"
#include "ui/select_directory_dialog.h"

namespace kavrino::ui::testing {
namespace {

class FileDialogTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The process id keeps test processes that run side by side out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("kavrino-ui-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    form = NewForm();
    user().Show(*form);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
  std::unique_ptr<TForm> form;
};

TEST_F(FileDialogTest, ASaveDialogAcceptsATypedNameWithTheDefaultExtension) {
  TSaveDialog dialog(form.get());
  dialog.SetTitle("Save file as");
  dialog.SetFilter("Kavrino XML|*.zel|GML|*.gml");
  // Filters count from 1, so 2 is GML. The default extension agrees with it, and the typed "net"
  // comes back as "net.gml".
  dialog.SetFilterIndex(2);
  dialog.SetDefaultExt("gml");
  dialog.SetInitialDir(folder.string());
  int typeChanges = 0;
  dialog.OnTypeChange = [&](TComponent&) { ++typeChanges; };
  user().AnswerFileDialog("Save file as", "net");
  ASSERT_TRUE(dialog.Execute());
  EXPECT_EQ(std::filesystem::path(dialog.FileName()), folder / "net.gml");
  EXPECT_EQ(dialog.FilterIndex(), 2);
  // The filter was chosen by code and the user left it alone, so no type change is reported.
  EXPECT_EQ(typeChanges, 0);
}

TEST_F(FileDialogTest, EscapeCancelsAnOpenDialog) {
  TOpenDialog dialog(form.get());
  dialog.SetTitle("Open file");
  dialog.SetFilter("All supported formats|*.zel;*.zelz");
  dialog.SetInitialDir(folder.string());
  // Set beforehand to show that cancelling leaves the file name as it was.
  dialog.SetFileName("kept.zel");
  user().CancelFileDialog("Open file");
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), "kept.zel");
}

// Dialogs opened without a title show the widget layer's own, in the current language; on a
// display the dialog is found by that title.
TEST_F(FileDialogTest, DialogsWithoutATitleShowTheWidgetLayersTranslatedOne) {
  SetResourceText(rsstdopenfiletitle, "Ouvrir un fichier");
  SetResourceText(rsstdselectfoldertitle, "Choisir un dossier");
  TOpenDialog open(form.get());
  open.SetInitialDir(folder.string());
  user().CancelFileDialog("Ouvrir un fichier");
  EXPECT_FALSE(open.Execute());
  TSelectDirectoryDialog directory(form.get());
  directory.SetInitialDir(folder.string());
  user().CancelFileDialog("Choisir un dossier");
  EXPECT_FALSE(directory.Execute());
  // The replaced texts would otherwise remain for later tests. The checks above use EXPECT, which
  // does not leave the test, so this line runs even when one of them fails.
  ResetResourceTexts();
}

}  // namespace
}  // namespace kavrino::ui::testing
