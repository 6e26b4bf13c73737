// The programs themselves, each started as a process of its own in a program folder of its
// own: a network given on the command line, the log of the run, and ending by a signal while
// a layout runs, while a dialog is up and during start-up.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <thread>

#include "app/main_form.h"
#include "app/program_units.h"
#include "model/common_variables.h"
#include "tests/app/app_test_support.h"
#include "tests/files/files_test_support.h"

extern char** environ;

namespace kavrino {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using ui::TRect;

const std::string kExample = KAVRINO_EXAMPLES_DIR "/signalling-network.zel";

// The output of a shell command, or empty.
std::string Output(const std::string& command) {
  std::string text;
  if (FILE* out = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, out))
      text += buffer;
    ::pclose(out);
  }
  return text;
}

// Where the main window's controls lie in its X window. Both programs place them alike, so
// the main window made here without a display tells: the client area starts below the menu
// bar.
struct TWindowLayout {
  TRect View;
  TRect ReLayoutButton;
};

TRect InWindow(const ui::TControl& control, const ui::TForm& form) {
  const ui::TPoint origin = control.ClientToScreen({0, 0});
  const ui::TPoint client = form.ClientToScreen({0, 0});
  return {origin.X - client.X, origin.Y - client.Y + ui::TForm::MenuBarHeight, control.Width(),
          control.Height()};
}

const TWindowLayout& Layout() {
  static const TWindowLayout layout = [] {
    // Not a TempFolder: that would be the running test's own folder.
    const fs::path home =
        fs::temp_directory_path() / ("kavrino-layout-" + std::to_string(::getpid()));
    fs::create_directories(home);
    WriteFileBytes((home / "Kavrino.cfg").string(), "[Database]\nStandAlong=1\n");
    InitializeUnits();
    TWindowLayout found;
    {
      TMainForm form(nullptr, {home.string() + "/", {}});
      found = {InWindow(*form.OpenGLControl, form), InWindow(*form.SBReLayout, form)};
    }
    FinalizeUnits();
    Settings = {};
    fs::remove_all(home);
    return found;
  }();
  return layout;
}

// One run of a program copied into a folder of its own, with settings that keep it off any
// knowledge base.
class ProgramTest : public ::testing::TestWithParam<const char*> {
 protected:
  ProgramTest() {
    program = folder.File(fs::path(GetParam()).filename().string());
    fs::copy_file(GetParam(), program);
    WriteFileBytes(folder.File("Kavrino.cfg"), "[Database]\nStandAlong=1\n");
  }
  ~ProgramTest() override {
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }

  void Launch(const std::string& file) {
    const std::string output = folder.File("output.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv{program.data(), const_cast<char*>(file.c_str()), nullptr};
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
  }
  // The id of the program's main window once it is on screen.
  std::string Window() {
    std::string id = Output("timeout 60 xdotool search --sync --onlyvisible --name '^Kavrino$'");
    return id.substr(0, id.find('\n'));
  }
  // Sends the signal and waits for the exit; the exit status, or -1 after the time limit.
  int EndWith(int signal, std::chrono::seconds limit) {
    ::kill(pid, signal);
    const auto deadline = Clock::now() + limit;
    int status = 0;
    while (Clock::now() < deadline) {
      if (::waitpid(pid, &status, WNOHANG) == pid) {
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(20ms);
    }
    return -1;
  }
  std::vector<std::string> Log() const { return ReadLines(folder.File("Kavrino.log")); }
  // The network view on a screenshot of the window.
  static TScreenshot::TRect View() {
    const TRect r = Layout().View;
    return {r.Left, r.Top, r.Width, r.Height};
  }
  // Its middle, where the wait panel lies.
  static TScreenshot::TRect ViewMiddle() {
    const TScreenshot::TRect view = View();
    return {view.Left + view.Width / 2 - 150, view.Top + view.Height / 2 - 40, 300, 80};
  }
  // Clicks the middle of a control given by its place in the main window.
  void Click(const std::string& window, const TRect& control) {
    Output("xdotool windowfocus --sync " + window + " mousemove --window " + window + " " +
           std::to_string(control.Left + control.Width / 2) + " " +
           std::to_string(control.Top + control.Height / 2) + " click 1");
  }

  TempFolder folder;
  std::string program;
  pid_t pid = -1;
};

TEST_P(ProgramTest, ANetworkOnTheCommandLineOpensAndTheRunIsLogged) {
  Launch(kExample);
  const std::string window = Window();
  ASSERT_FALSE(window.empty()) << ReadFileBytes(folder.File("output.txt"));
  // The view shows the network: icons, edges and labels over the background.
  double drawn = 0;
  for (const auto deadline = Clock::now() + 10s; drawn <= 0.05 && Clock::now() < deadline;) {
    TScreenshot shot;
    if (TakeScreenshot(window, shot)) drawn = shot.ShareUnlikeBackground(View());
  }
  EXPECT_GT(drawn, 0.05);
  EXPECT_EQ(EndWith(SIGTERM, 30s), 0) << ReadFileBytes(folder.File("output.txt"));
  const auto lines = Log();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "");
  EXPECT_TRUE(lines[1].starts_with("Start at ")) << lines[1];
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Success load(Kavrino)!!!"), lines.end());
  EXPECT_TRUE(lines[lines.size() - 2].starts_with("Stop at ")) << lines[lines.size() - 2];
  EXPECT_EQ(lines.back(), "");
}

TEST_P(ProgramTest, EndingWhileALayoutRunsCancelsItAndExitsCleanly) {
  InitializeUnits();
  WriteRingNetwork(folder.File("ring.zel"), 5000);
  FinalizeUnits();
  Launch(folder.File("ring.zel"));
  const std::string window = Window();
  ASSERT_FALSE(window.empty()) << ReadFileBytes(folder.File("output.txt"));
  Click(window, Layout().ReLayoutButton);
  bool waitPanelShown = false;
  for (const auto deadline = Clock::now() + 30s; !waitPanelShown && Clock::now() < deadline;) {
    TScreenshot shot;
    waitPanelShown = TakeScreenshot(window, shot) && shot.ShareLightGrey(ViewMiddle()) > 0.5;
  }
  EXPECT_TRUE(waitPanelShown);
  EXPECT_EQ(EndWith(SIGTERM, 60s), 0) << ReadFileBytes(folder.File("output.txt"));
  const auto lines = Log();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_TRUE(lines[lines.size() - 2].starts_with("Stop at "));
}

TEST_P(ProgramTest, ASignalWithTheOpenDialogUpClosesItAndExitsCleanly) {
  Launch(kExample);
  const std::string window = Window();
  ASSERT_FALSE(window.empty()) << ReadFileBytes(folder.File("output.txt"));
  // The dialog brings windows of the program's on screen.
  const auto windows = [this] {
    const std::string ids = Output("xdotool search --onlyvisible --pid " + std::to_string(pid));
    return std::count(ids.begin(), ids.end(), '\n');
  };
  const auto before = windows();
  Output("xdotool windowfocus --sync " + window + " key ctrl+o");
  EXPECT_TRUE(PollUntil([&] { return windows() > before; }, "the Open dialog"));
  EXPECT_EQ(EndWith(SIGTERM, 30s), 0) << ReadFileBytes(folder.File("output.txt"));
  const auto lines = Log();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_TRUE(lines[lines.size() - 2].starts_with("Stop at ")) << lines[lines.size() - 2];
}

TEST_P(ProgramTest, ASignalDuringStartUpCancelsTheLoadAndExitsCleanly) {
  InitializeUnits();
  WriteRingNetwork(folder.File("ring.zel"), 100000);
  FinalizeUnits();
  Launch(folder.File("ring.zel"));
  // The log's first lines come from the main window, which then loads the network.
  EXPECT_TRUE(PollUntil(
      [&] {
        const auto lines = Log();
        return lines.size() >= 2 && lines[1].starts_with("Start at ");
      },
      "the start line"));
  EXPECT_EQ(EndWith(SIGTERM, 60s), 0) << ReadFileBytes(folder.File("output.txt"));
  const auto lines = Log();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_TRUE(lines[lines.size() - 2].starts_with("Stop at ")) << lines[lines.size() - 2];
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "Success load(Kavrino)!!!"), lines.end());
}

std::string ProgramName(const ::testing::TestParamInfo<const char*>& program) {
  return program.index == 0 ? "Gtk2" : "Qt5";
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ProgramTest,
                         ::testing::Values(KAVRINO_GTK2_PROGRAM, KAVRINO_QT5_PROGRAM), ProgramName);

}  // namespace
}  // namespace kavrino
