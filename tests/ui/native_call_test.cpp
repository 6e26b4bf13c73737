#include "ui/native_call.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "model/log.h"
#include "tests/ui/support/ui_test.h"
#include "ui/application.h"
#include "ui/headless_backend.h"

namespace kavrino::ui::testing {
namespace {

constexpr const char* kTitle = "Kavrino conformance";
constexpr const char* kFailure = "The knowledge base is not connected";

// The log goes into a file of its own, and error boxes carry a title of their own.
class HandlerFailureTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    logFile = std::filesystem::temp_directory_path() /
              ("kavrino-ui-" + std::to_string(::getpid()) + ".log");
    OpenLog(false, logFile.string());
    title = Application().Title();
    Application().SetTitle(kTitle);
  }
  void TearDown() override {
    Application().SetTitle(title);
    CloseLog();
    std::filesystem::remove(logFile);
  }
  // The log's lines about failures; a widget set may log warnings of its own.
  std::vector<std::string> FailureLines() const {
    std::ifstream in(logFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
      if (line.starts_with("EXCEPTION: ") || line.starts_with("ERROR: ")) lines.push_back(line);
    return lines;
  }
  // True once every box queued so far has been shown and answered.
  static bool BoxesDone() {
    bool done = false;
    Application().Post([&] { done = true; });
    return WaitUntil([&] { return done; });
  }
  std::filesystem::path logFile;
  std::string title;
};

// A click and text typed into a memo: each native entry catches what its handler throws.
TEST_F(HandlerFailureTest, AThrowingHandlerIsLoggedAndShownAndTheProgramGoesOn) {
  auto form = NewForm();
  auto* button = New<TButton>(form.get(), "ButtonLoad");
  button->SetCaption("Load");
  button->SetBounds(10, 10, 100, 30);
  button->SetParent(form.get());
  auto* memo = New<TMemo>(form.get(), "MemoSynonyms");
  memo->SetBounds(10, 60, 200, 80);
  memo->SetParent(form.get());
  int calls = 0;
  const auto fail = [&](TComponent&) {
    ++calls;
    throw std::runtime_error(kFailure);
  };
  button->OnClick = fail;
  memo->OnChange = fail;
  const std::function<void()> acts[] = {[&] { user().ClickButton(*button); },
                                        [&] { user().TypeIntoMemo(*memo, "x"); }};
  auto* headless = dynamic_cast<THeadlessBackend*>(&Application().Backend());
  std::size_t shownBefore = headless ? headless->Messages.size() : 0;
  user().Show(*form);
  // A second failure after the first box is gone shows a box again.
  int expected = 0;
  for (const auto& act : acts) {
    for (int round = 1; round <= 2; ++round) {
      user().AnswerMessageBox(kTitle, vk::Return);
      act();
      ++expected;
      ASSERT_TRUE(WaitUntil([&] { return calls == expected; })) << expected;
      ASSERT_TRUE(BoxesDone());
    }
  }
  std::vector<std::string> lines;
  for (int i = 0; i < expected; ++i) {
    lines.push_back("EXCEPTION: std::runtime_error");
    lines.push_back(std::string("ERROR: ") + kFailure);
  }
  EXPECT_EQ(FailureLines(), lines);
  if (!headless) return;
  ASSERT_EQ(headless->Messages.size(), shownBefore + std::size_t(expected));
  const TMessageRequest& box = headless->Messages.back();
  EXPECT_EQ(box.Caption, kTitle);
  EXPECT_EQ(box.Text, kFailure);
  EXPECT_EQ(box.Type, TMsgDlgType::Error);
}

}  // namespace
}  // namespace kavrino::ui::testing
