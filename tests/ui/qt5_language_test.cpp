// Qt's own texts in its file dialog follow the program's language, where Qt has them.
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <string>

#include "tests/ui/support/ui_test.h"
#include "ui/application.h"
#include "ui/backend.h"
#include "ui/open_dialog.h"

namespace kavrino::ui::testing {
namespace {

// The text of the file dialog's "Look in" label, read while the dialog is up; the dialog is
// then cancelled.
std::string LookInText(TForm& owner) {
  std::string text = "(no dialog)";
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel")))
      text = label->text().toStdString();
    poll.stop();
    QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
  });
  poll.start(50);
  TOpenDialog dialog(&owner);
  dialog.SetTitle("Open file");
  dialog.Execute();
  return text;
}

TEST_F(UiTest, TheFileDialogsOwnTextsFollowTheProgramsLanguage) {
  const std::unique_ptr<TForm> form = NewForm();
  user().Show(*form);
  // Russian from the environment's form of the code, and as the fallback of a language Qt
  // has no texts for.
  for (const auto& [lang, fallback] : {std::pair{"ru_RU.UTF-8", ""}, {"xx", "ru"}}) {
    Application().Backend().UseLanguage(lang, fallback);
    const std::string text = LookInText(*form);
    EXPECT_NE(text, "Look in:") << lang;
    EXPECT_NE(text.find('\xD0'), std::string::npos) << lang << ": " << text;
  }
  Application().Backend().UseLanguage("en", "");
  EXPECT_EQ(LookInText(*form), "Look in:");
  Application().Backend().UseLanguage("", "");
  EXPECT_EQ(LookInText(*form), "Look in:");
}

}  // namespace
}  // namespace kavrino::ui::testing
