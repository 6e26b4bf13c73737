/*
 * Checks the logic of the common dialogs, message and input boxes and the clipboard on the
 * headless backend. Hooks on that backend play the user: they run inside Execute or InputQuery and
 * answer through the dialog's Native methods or the request's value. The backend is shared by the
 * tests, so a hook is set back to null after use and the recorded messages are cleared before they
 * are counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/clipboard.h"
#include "ui/headless_backend.h"
#include "ui/message_box.h"
#include "ui/open_dialog.h"

namespace kavrino::ui {
namespace {

THeadlessBackend& Headless() {
  // A cast to a reference throws std::bad_cast when the application runs on another backend, so a
  // wrong set-up fails here and not later through a null pointer.
  return dynamic_cast<THeadlessBackend&>(Application().Backend());
}

TEST(OpenDialog, FilterEntriesAreSplitIntoNamesAndPatterns) {
  TOpenDialog dialog(nullptr);
  dialog.SetFilter("All supported formats|*.zel;*.zelz|Kavrino XML|*.zel|Compressed|*.zelz|Odd");
  auto filters = dialog.Filters();
  // Names and patterns alternate between the bars. The seven parts make three pairs, and the last
  // name, which has no pattern, gives no entry.
  ASSERT_EQ(filters.size(), 3u);
  EXPECT_EQ(filters[0].Name, "All supported formats");
  EXPECT_EQ(filters[0].Patterns, (std::vector<std::string>{"*.zel", "*.zelz"}));
  EXPECT_EQ(filters[2].Patterns, std::vector<std::string>{"*.zelz"});
}

TEST(SaveDialog, TypeChangesAreReportedAndTheDefaultExtensionIsApplied) {
  TSaveDialog dialog(nullptr);
  dialog.SetFilter("Kavrino XML|*.zel|GML|*.gml");
  dialog.SetDefaultExt(".zel");
  std::vector<int> changes;
  dialog.OnTypeChange = [&](TComponent&) {
    changes.push_back(dialog.FilterIndex());
    // Filter numbers count from 1 and the vector from 0, hence the subtraction; substr(2) cuts the
    // leading "*." so that "*.gml" gives "gml".
    dialog.SetDefaultExt(
        dialog.Filters()[std::size_t(dialog.FilterIndex() - 1)].Patterns[0].substr(2));
  };
  Headless().OnDialog = [](TCommonDialog& d) {
    auto& save = static_cast<TSaveDialog&>(d);
    save.NativeTypeChange(2);
    // Picking the type already in use is no change, so the two calls leave a single 2 in changes.
    save.NativeTypeChange(2);
    save.NativeAccept("out/network", 2);
    return true;
  };
  ASSERT_TRUE(dialog.Execute());
  Headless().OnDialog = nullptr;
  EXPECT_EQ(changes, std::vector<int>{2});
  EXPECT_EQ(dialog.FilterIndex(), 2);
  EXPECT_EQ(dialog.FileName(), "out/network.gml");
  // The default extension is still "gml" here, but a name that brings its own extension keeps it.
  dialog.NativeAccept("out/p.zel", 1);
  EXPECT_EQ(dialog.FileName(), "out/p.zel");
}

// A typed name that ends in another offered format's extension selects that format; an
// open dialog keeps the filter the user left.
TEST(SaveDialog, ATypedExtensionOfAnotherFormatSelectsThatFormat) {
  struct Case {
    std::string Name;
    int Picked;
    int Used;
  };
  // The match ignores case and also tries a filter's later patterns: "out/pic.jpeg" moves from 1
  // to 3 through the second JPEG pattern. An extension that no filter offers, a missing one, a
  // bare final dot or a dot in a folder name leaves the picked filter in place.
  const Case cases[] = {
      {"out/pic.png", 1, 2},  {"out/PIC.PNG", 1, 2},  {"out/pic.jpeg", 1, 3},
      {"out/pic.jpg", 3, 3},  {"out/pic.bmp", 2, 1},  {"out/pic", 2, 2},
      {"out/pic.tiff", 1, 1}, {"out/v1.2/pic", 1, 1}, {"out/pic.", 2, 2},
  };
  TSaveDialog save(nullptr);
  TOpenDialog open(nullptr);
  for (TOpenDialog* dialog : {static_cast<TOpenDialog*>(&save), &open})
    dialog->SetFilter("Bitmap (.bmp)|*.bmp|PNG (.png)|*.png|JPEG|*.jpg;*.jpeg");
  for (const Case& c : cases) {
    save.NativeAccept(c.Name, c.Picked);
    EXPECT_EQ(save.FilterIndex(), c.Used) << c.Name;
    EXPECT_EQ(save.FileName(), c.Name);
    open.NativeAccept(c.Name, c.Picked);
    EXPECT_EQ(open.FilterIndex(), c.Picked) << c.Name;
  }
}

TEST(MessageBox, AnswersTheDefaultButtonAndIsRecorded) {
  Headless().Messages.clear();
  Application().SetTitle("Kavrino");
  // No one presses a button here, so the call returns the default it was given, which is No.
  EXPECT_EQ(MessageDlg("Confirmation", "Do you want to close the current tab?",
                       TMsgDlgType::Confirmation, mbYes | mbNo, TModalResult::No),
            TModalResult::No);
  ShowMessage("Chose only two vertex");
  ASSERT_EQ(Headless().Messages.size(), 2u);
  // ShowMessage takes only a text; its caption is the application's title set above.
  EXPECT_EQ(Headless().Messages[1].Caption, "Kavrino");
  EXPECT_EQ(Headless().Messages[1].Default, TModalResult::OK);
  EXPECT_EQ(Headless().Messages[1].Text, "Chose only two vertex");
}

TEST(InputBox, KeepsTheValueOnCancel) {
  std::string name = "Graph 1";
  // With no OnInput hook the query counts as cancelled, so it returns false and leaves name alone.
  EXPECT_FALSE(InputQuery("Enter new tab name", "", name));
  EXPECT_EQ(name, "Graph 1");
  Headless().OnInput = [](TInputRequest& r) {
    r.Value = "";
    return true;
  };
  // An accepted empty text is still an answer, so it replaces the old value.
  EXPECT_TRUE(InputQuery("Enter new tab name", "", name));
  Headless().OnInput = nullptr;
  EXPECT_EQ(name, "");
}

TEST(Clipboard, HoldsText) {
  SetClipboardText("Iteraction type\tbinding\n");
  EXPECT_EQ(ClipboardText(), "Iteraction type\tbinding\n");
}

}  // namespace
}  // namespace kavrino::ui
