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
#include <map>
#include <sstream>
#include <thread>

#include "app/main_form.h"
#include "app/program_units.h"
#include "model/common_variables.h"
#include "session/session.h"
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

// What an xdotool command printed, or empty; one that hangs ("windowfocus --sync" on a window
// that never takes the focus) is ended after a while.
std::string Xdotool(const std::string& arguments) {
  std::string text;
  const std::string command = "timeout -k 2 20 xdotool " + arguments;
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
      TMainForm form(nullptr, Session(), {home.string() + "/", {}});
      found = {InWindow(*form.OpenGLControl, form), InWindow(*form.SBReLayout, form)};
    }
    FinalizeUnits();
    fs::remove_all(home);
    return found;
  }();
  return layout;
}

// One run of a program copied into a folder of its own, with settings that keep it off any
// knowledge base.
class ProgramRun {
 public:
  explicit ProgramRun(const std::string& original) {
    program = folder.File(fs::path(original).filename().string());
    fs::copy_file(original, program);
    WriteFileBytes(folder.File("Kavrino.cfg"), "[Database]\nStandAlong=1\n");
  }
  ~ProgramRun() {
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
  // The id of the program's main window once it is on screen, or empty after a minute. Other
  // tests' windows come and go meanwhile: a search may die of one that vanished under it.
  std::string Window() {
    const std::string search = "search --all --onlyvisible --pid " + std::to_string(pid) +
                               " --name '^Kavrino$' 2>/dev/null";
    for (const auto deadline = Clock::now() + 60s; Clock::now() < deadline;) {
      const std::string ids = Xdotool(search);
      if (!ids.empty()) return ids.substr(0, ids.find('\n'));
      std::this_thread::sleep_for(100ms);
    }
    return "";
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
  // What the program wrote to standard output and error.
  std::string Printed() const { return ReadFileBytes(folder.File("output.txt")); }
  // Clicks the middle of a control given by its place in the main window.
  void Click(const std::string& window, const TRect& control) {
    Xdotool("windowraise " + window + " windowfocus --sync " + window + " mousemove --window " +
            window + " " + std::to_string(control.Left + control.Width / 2) + " " +
            std::to_string(control.Top + control.Height / 2) + " click 1");
  }

  TempFolder folder;
  std::string program;
  pid_t pid = -1;
};

// The network view on a screenshot of the window.
TScreenshot::TRect View() {
  const TRect r = Layout().View;
  return {r.Left, r.Top, r.Width, r.Height};
}

// Its middle, where the wait panel lies.
TScreenshot::TRect ViewMiddle() {
  const TScreenshot::TRect view = View();
  return {view.Left + view.Width / 2 - 150, view.Top + view.Height / 2 - 40, 300, 80};
}

class ProgramTest : public ::testing::TestWithParam<const char*>, public ProgramRun {
 protected:
  ProgramTest() : ProgramRun(GetParam()) {}
};

TEST_P(ProgramTest, ANetworkOnTheCommandLineOpensAndTheRunIsLogged) {
  Launch(kExample);
  const std::string window = Window();
  ASSERT_FALSE(window.empty()) << Printed();
  const auto loaded = [this] {
    const auto lines = Log();
    return std::find(lines.begin(), lines.end(), "Success load(Kavrino)!!!") != lines.end();
  };
  for (const auto deadline = Clock::now() + 30s; !loaded() && Clock::now() < deadline;)
    std::this_thread::sleep_for(50ms);
  // The view shows the network: icons, edges and labels over the background.
  double drawn = 0;
  for (const auto deadline = Clock::now() + 10s; drawn <= 0.05 && Clock::now() < deadline;) {
    TScreenshot shot;
    if (TakeScreenshot(window, shot)) drawn = shot.ShareUnlikeBackground(View());
  }
  EXPECT_GT(drawn, 0.05);
  EXPECT_EQ(EndWith(SIGTERM, 30s), 0) << Printed();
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
  ASSERT_FALSE(window.empty()) << Printed();
  Click(window, Layout().ReLayoutButton);
  bool waitPanelShown = false;
  for (const auto deadline = Clock::now() + 30s; !waitPanelShown && Clock::now() < deadline;) {
    TScreenshot shot;
    waitPanelShown = TakeScreenshot(window, shot) && shot.ShareLightGrey(ViewMiddle()) > 0.5;
  }
  EXPECT_TRUE(waitPanelShown);
  EXPECT_EQ(EndWith(SIGTERM, 60s), 0) << Printed();
  const auto lines = Log();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_TRUE(lines[lines.size() - 2].starts_with("Stop at "));
}

TEST_P(ProgramTest, ASignalWithTheOpenDialogUpClosesItAndExitsCleanly) {
  Launch(kExample);
  const std::string window = Window();
  ASSERT_FALSE(window.empty()) << Printed();
  // The dialog brings windows of the program's on screen.
  const auto windows = [this] {
    const std::string ids = Xdotool("search --onlyvisible --pid " + std::to_string(pid));
    return std::count(ids.begin(), ids.end(), '\n');
  };
  const auto before = windows();
  // Open is off while the example loads, which may outlast the window's showing: the key is
  // pressed again until the dialog comes.
  bool shown = false;
  for (const auto deadline = Clock::now() + 30s; !shown && Clock::now() < deadline;) {
    Xdotool("windowraise " + window + " windowfocus --sync " + window + " key ctrl+o");
    for (const auto next = Clock::now() + 2s; !shown && Clock::now() < next;) {
      shown = windows() > before;
      std::this_thread::sleep_for(50ms);
    }
  }
  EXPECT_TRUE(shown) << "the Open dialog did not come";
  EXPECT_EQ(EndWith(SIGTERM, 30s), 0) << Printed();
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
  EXPECT_EQ(EndWith(SIGTERM, 60s), 0) << Printed();
  const auto lines = Log();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_TRUE(lines[lines.size() - 2].starts_with("Stop at ")) << lines[lines.size() - 2];
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "Success load(Kavrino)!!!"), lines.end());
}

bool Logged(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A FIFO no one writes, named on the command line, is refused at once: the start shows the
// error box over the splash, where it used to wait for ever, and goes on once the user has
// answered it.
TEST_P(ProgramTest, AFifoOnTheCommandLineIsRefusedWithTheErrorShown) {
  const std::string fifo = folder.File("fifo.zel");
  MakeFifo(fifo);
  Launch(fifo);
  // The program's windows on screen, by name; search's pattern alone would not tell them.
  const auto shown = [this] {
    std::multimap<std::string, std::string> windows;
    std::istringstream ids(Xdotool("search --onlyvisible --pid " + std::to_string(pid)));
    for (std::string id; std::getline(ids, id);) {
      std::string name = Xdotool("getwindowname " + id);
      if (name.ends_with('\n')) name.pop_back();
      windows.emplace(name, id);
    }
    return windows;
  };
  std::string box;
  for (const auto deadline = Clock::now() + 60s; box.empty() && Clock::now() < deadline;) {
    const auto windows = shown();
    if (windows.count("Kavrino start") && windows.count("Kavrino"))
      box = windows.find("Kavrino")->second;
  }
  ASSERT_FALSE(box.empty()) << "no error box over the splash\n" << Printed();
  EXPECT_TRUE(PollUntil([&] { return Logged(Log(), "Failed load!!!"); }, "the refused load"));
  EXPECT_TRUE(Logged(Log(), "ERROR: Can not open file " + fifo));
  // Return, sent to the box itself (without a window manager the splash keeps the input
  // focus), until the box takes it: a box just mapped may not have its default button yet.
  const auto boxShown = [&] {
    const auto windows = shown();
    const auto [first, last] = windows.equal_range("Kavrino");
    return std::any_of(first, last, [&](const auto& w) { return w.second == box; });
  };
  for (const auto deadline = Clock::now() + 60s; boxShown() && Clock::now() < deadline;) {
    Xdotool("key --window " + box + " Return");
    std::this_thread::sleep_for(500ms);
  }
  bool started = false;
  for (const auto deadline = Clock::now() + 60s; !started && Clock::now() < deadline;) {
    const auto windows = shown();
    started = !windows.count("Kavrino start") && windows.count("Kavrino");
  }
  EXPECT_TRUE(started) << "the main window after the box";
  EXPECT_EQ(EndWith(SIGTERM, 30s), 0) << Printed();
}

// A FIFO as the settings file is refused at once like a broken file: the program starts
// with the defaults and opens the network it was given.
TEST_P(ProgramTest, AFifoAsTheSettingsFileStartsWithTheDefaults) {
  const std::string settings = folder.File("Kavrino.cfg");
  fs::remove(settings);
  MakeFifo(settings);
  Launch(kExample);
  const std::string window = Window();
  ASSERT_FALSE(window.empty()) << Printed();
  EXPECT_TRUE(PollUntil([&] { return Logged(Log(), "Success load(Kavrino)!!!"); }, "the network"));
  const auto lines = Log();
  EXPECT_TRUE(Logged(lines, "Cannot read configuration"));
  EXPECT_TRUE(Logged(lines, "ERROR: Can not open file " + settings + ": Not a regular file"));
  EXPECT_EQ(EndWith(SIGTERM, 30s), 0) << Printed();
}

// The view of a network in a program once its picture holds still, the pointer kept away.
std::vector<std::uint8_t> SteadyView(const char* original, const std::string& network) {
  ProgramRun run(original);
  run.Launch(network);
  const std::string window = run.Window();
  EXPECT_FALSE(window.empty()) << run.Printed();
  Xdotool("mousemove 1279 1023");
  std::vector<std::uint8_t> last, view;
  for (const auto deadline = Clock::now() + 20s; Clock::now() < deadline;) {
    TScreenshot shot;
    if (!TakeScreenshot(window, shot) || shot.ShareUnlikeBackground(View()) <= 0.05) continue;
    view = shot.Part(View());
    if (view == last) break;
    last = view;
  }
  EXPECT_EQ(run.EndWith(SIGTERM, 30s), 0) << run.Printed();
  return view;
}

// Where two pictures of the view differ: the count of pixels and the box around them.
std::string Differences(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  const int width = View().Width;
  int count = 0, left = width, top = 1 << 30, right = -1, bottom = -1;
  for (std::size_t k = 0; k + 2 < a.size() && k + 2 < b.size(); k += 3) {
    if (std::equal(&a[k], &a[k] + 3, &b[k])) continue;
    const int x = int(k / 3) % width, y = int(k / 3) / width;
    ++count;
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
  if (count == 0) return "";
  std::ostringstream text;
  text << count << " pixels differ, within x " << left << ".." << right << ", y " << top << ".."
       << bottom;
  return text.str();
}

TEST(BothProgramsTest, ShowTheSamePixelsOfANetwork) {
  const auto gtk = SteadyView(KAVRINO_GTK2_PROGRAM, kExample);
  const auto qt = SteadyView(KAVRINO_QT5_PROGRAM, kExample);
  ASSERT_FALSE(gtk.empty());
  ASSERT_EQ(gtk.size(), qt.size());
  EXPECT_EQ(Differences(gtk, qt), "");
}

std::string ProgramName(const ::testing::TestParamInfo<const char*>& program) {
  return program.index == 0 ? "Gtk2" : "Qt5";
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ProgramTest,
                         ::testing::Values(KAVRINO_GTK2_PROGRAM, KAVRINO_QT5_PROGRAM), ProgramName);

}  // namespace
}  // namespace kavrino
