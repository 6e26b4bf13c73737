#include "model/log.h"

#include <cstdio>
#include <iostream>
#include <mutex>
#include <streambuf>

namespace kavrino {

namespace {

std::mutex logMutex;
std::FILE* logFile = nullptr;  // null: standard error
bool logOpened = false;

// Hands what the program writes to std::cerr to the log, one whole line at a time.
class LineToLogBuf : public std::streambuf {
 public:
  // What came after the last line break.
  void FlushPending() {
    if (!pending_.empty()) LogLine(pending_);
    pending_.clear();
  }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (c == '\n') {
      LogLine(pending_);
      pending_.clear();
    } else {
      pending_ += char(c);
    }
    return c;
  }

 private:
  std::string pending_;
};

// std::cerr outlives every static object, so a log left open at exit must hand it back its own
// buffer before ours is destroyed.
class CerrRedirection {
 public:
  ~CerrRedirection() { Restore(); }
  void Redirect() {
    if (!saved_) saved_ = std::cerr.rdbuf(&toLog_);
  }
  void Restore() {
    if (!saved_) return;
    std::cerr.rdbuf(saved_);
    saved_ = nullptr;
    toLog_.FlushPending();
  }

 private:
  LineToLogBuf toLog_;
  std::streambuf* saved_ = nullptr;
};

CerrRedirection cerrRedirection;

}  // namespace

void OpenLog(bool useStandardOutput, const std::string& fileName) {
  CloseLog();
  std::FILE* file = useStandardOutput ? stdout : std::fopen(fileName.c_str(), "a");
  {
    std::lock_guard lock(logMutex);
    logFile = file;
    logOpened = file && !useStandardOutput;
  }
  if (logOpened) cerrRedirection.Redirect();
}

void CloseLog() {
  cerrRedirection.Restore();
  std::lock_guard lock(logMutex);
  if (logOpened) std::fclose(logFile);
  logFile = nullptr;
  logOpened = false;
}

bool LogOpened() {
  std::lock_guard lock(logMutex);
  return logOpened;
}

void LogLine(std::string_view line) {
  std::lock_guard lock(logMutex);
  std::FILE* out = logFile ? logFile : stderr;
  std::fwrite(line.data(), 1, line.size(), out);
  std::fputc('\n', out);
  std::fflush(out);
}

void LogElapsedTime(std::chrono::nanoseconds span) {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(span).count() % (24 * 3600 * 1000);
  Log("Time = ", ms / 3600000, "hour ", ms / 60000 % 60, "min ", ms / 1000 % 60, "sec ", ms % 1000,
      "msec");
}

}  // namespace kavrino
