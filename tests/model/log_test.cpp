/*
 * Checks where log text ends up: in a file, on standard output, or on standard error when the file
 * can't be opened. Each fixture test opens a log in a folder of its own, writes, and closes the
 * log or lets a child process exit before reading the lines back. Further tests cover std::cerr
 * while a log is open, writing from several threads, the elapsed-time format and the program
 * folder.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "model/log.h"
#include "model/program_folder.h"

namespace kavrino {
namespace {

namespace fs = std::filesystem;

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep test processes that run side by side out of each other's
    // folders.
    folder = fs::temp_directory_path() /
             ("kavrino-log-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    file = (folder / "Kavrino.log").string();
  }
  void TearDown() override {
    // Runs even when a test stopped at a failed assertion, so an open log can't carry over into
    // the next test.
    CloseLog();
    fs::remove_all(folder);
  }
  std::vector<std::string> Lines() const {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
      lines.push_back(line);
    return lines;
  }

  fs::path folder;
  std::string file;
};

TEST_F(LogTest, FirstOpenCreatesTheFileAndTheNextAppends) {
  OpenLog(false, file);
  EXPECT_TRUE(LogOpened());
  Log("Start at ", 1);
  CloseLog();
  EXPECT_FALSE(LogOpened());
  OpenLog(false, file);
  Log("Could not load plugin from ", std::string("x.so"), ' ', -7, ' ', true);
  CloseLog();
  // A bool is written as TRUE, the char as a character and not as a number.
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{"Start at 1", "Could not load plugin from x.so -7 TRUE"}));
}

TEST_F(LogTest, ALongFileNameIsNotCut) {
  // Folder and file name together exceed 400 characters, while each part stays short enough for
  // common file systems.
  file = (folder / (std::string(200, 'n') + "/" + std::string(200, 'm') + ".log")).string();
  fs::create_directories(fs::path(file).parent_path());
  OpenLog(false, file);
  Log("kept");
  CloseLog();
  EXPECT_EQ(Lines(), std::vector<std::string>{"kept"});
}

TEST_F(LogTest, AnUnopenableFileFallsBackToStandardError) {
  ::testing::internal::CaptureStderr();
  // The folder "missing" is never created, so the file can't be opened.
  OpenLog(false, (folder / "missing" / "Kavrino.log").string());
  EXPECT_FALSE(LogOpened());
  Log("ERROR: Can not open file ", "a.zel");
  CloseLog();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "ERROR: Can not open file a.zel\n");
}

TEST_F(LogTest, StandardOutputWhenAsked) {
  ::testing::internal::CaptureStdout();
  OpenLog(true, file);
  // LogOpened() tells of a log file only, so it stays false for standard output.
  EXPECT_FALSE(LogOpened());
  Log("to stdout");
  CloseLog();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "to stdout\n");
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(LogTest, StdCerrLandsInTheLogFileWhileItIsOpen) {
  OpenLog(false, file);
  std::cerr << "runtime report " << 3 << '\n';
  CloseLog();
  EXPECT_EQ(Lines(), std::vector<std::string>{"runtime report 3"});
}

// The child leaves through exit() with the log still open, so the static objects go down while
// std::cerr is redirected.
TEST_F(LogTest, AProcessThatNeverClosesTheLogExitsCleanly) {
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    OpenLog(false, file);
    // The last piece has no newline, so it reaches the file only if the exit also passes on an
    // incomplete line.
    std::cerr << "whole line\nunfinished";
    std::exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  // Read after waitpid, when the child has finished writing.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"whole line", "unfinished"}));
}

TEST_F(LogTest, LinesFromManyThreadsStayWhole) {
  OpenLog(false, file);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 500; ++i)
        Log("thread ", t, " line ", i, " ", std::string(40, 'x'));
    });
  }
  for (auto& thread : threads)
    thread.join();
  CloseLog();
  const std::vector<std::string> lines = Lines();
  // 8 threads with 500 lines each; a lost or split line changes this count, and mixed text fails
  // the pattern below.
  ASSERT_EQ(lines.size(), 4000u);
  const std::regex whole(R"(thread [0-7] line [0-9]+ x{40})");
  for (const std::string& line : lines)
    ASSERT_TRUE(std::regex_match(line, whole)) << line;
}

struct SpanCase {
  std::chrono::milliseconds span;
  const char* line;
};

TEST_F(LogTest, ElapsedTimeShowsTheTimeOfDayOfTheSpan) {
  using namespace std::chrono_literals;
  OpenLog(false, file);
  const std::vector<SpanCase> cases = {
      {65300ms, "Time = 0hour 1min 5sec 300msec"},
      {1h, "Time = 1hour 0min 0sec 0msec"},
      {0ms, "Time = 0hour 0min 0sec 0msec"},
      {25h + 2min + 3s + 4ms, "Time = 1hour 2min 3sec 4msec"},
  };
  for (const SpanCase& c : cases)
    LogElapsedTime(c.span);
  CloseLog();
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(lines[i], cases[i].line);
}

TEST(ProgramFolder, IsTheFolderOfTheRunningExecutable) {
  const std::string folder = ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  // Ties the test to an executable named log_tests.
  EXPECT_TRUE(fs::exists(fs::path(folder) / "log_tests"));
}

}  // namespace
}  // namespace kavrino
