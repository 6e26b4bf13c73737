#pragma once

// A loopback HTTP server for the tests that writes fixed bytes as its answers, whatever they
// are, and one that takes connections and never answers.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kavrino::ws_test {

/// One answer as the server writes it.
struct TRawAnswer {
  std::string Bytes;
  /// Whether the server closes the connection after writing it; otherwise it reads the next
  /// request on the same connection.
  bool Close = false;
};

/// Serves one connection at a time on 127.0.0.1 from construction to destruction: reads each
/// request (headers and a Content-Length body), then writes the answer of its turn; the last
/// answer serves every later request. There is at least one answer.
class TRawService {
 public:
  explicit TRawService(std::vector<TRawAnswer> answers);
  ~TRawService();
  TRawService(const TRawService&) = delete;
  TRawService& operator=(const TRawService&) = delete;

  /// "http://127.0.0.1:<port>/services/ZELService".
  std::string Address() const;
  /// Requests read so far.
  int Requests() const { return requests_; }
  /// The answers of the requests to come, from the first again.
  void SetAnswers(std::vector<TRawAnswer> answers);

 private:
  void Serve();
  void Converse(int connection);
  TRawAnswer NextAnswer();

  std::mutex mutex_;
  std::vector<TRawAnswer> answers_;
  std::size_t turn_ = 0;
  int port_ = 0;  ///< set by the listener's initialiser
  int listener_ = -1;
  std::atomic<int> requests_{0};
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

/// A frozen service: the system takes its connections and the requests, and nothing ever
/// reads or answers them.
class TFrozenService {
 public:
  TFrozenService();
  ~TFrozenService();
  TFrozenService(const TFrozenService&) = delete;
  TFrozenService& operator=(const TFrozenService&) = delete;

  std::string Address() const;
  /// Whether a connection waits for the service to take it.
  bool Waiting() const;

 private:
  int port_ = 0;  ///< set by the listener's initialiser
  int listener_ = -1;
};

}  // namespace kavrino::ws_test
