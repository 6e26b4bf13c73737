/*
 * Runs two loopback servers on ports the system picks. TRawService answers on its own thread:
 * Serve accepts one connection, and Converse reads whole requests from it and writes the next
 * answer to each, until the client leaves, an answer asks to close or the destructor sets
 * stopping_. The answers and the turn are shared with the test's thread under mutex_, while the
 * request count is atomic. TFrozenService only listens and has no thread.
 */
#include "raw_service.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace kavrino::ws_test {

namespace {

// Bounds how long a waiting thread takes to notice that stopping was set.
constexpr int kPollMs = 20;

// A listening socket on a free loopback port; the port goes to port.
int Listen(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The zeroed port asks the system for a free one, which getsockname reads back.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      ::listen(fd, 16) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    if (fd >= 0) ::close(fd);
    throw std::runtime_error("the raw service found no port");
  }
  port = ntohs(address.sin_port);
  return fd;
}

std::string AddressOf(int port) {
  return "http://127.0.0.1:" + std::to_string(port) + "/services/ZELService";
}

// Waits until fd can be read; false once stopping is set.
bool Readable(int fd, const std::atomic<bool>& stopping) {
  pollfd p{fd, POLLIN, 0};
  while (!stopping) {
    if (::poll(&p, 1, kPollMs) > 0) return true;
  }
  return false;
}

// The body length a request's headers announce; 0 without one.
std::size_t ContentLength(const std::string& headers) {
  // The leading line break keeps the name from matching the tail of a longer one, such as
  // X-Content-Length.
  static const std::string kName = "\r\ncontent-length:";
  std::string lower = headers;
  for (char& c : lower)
    c = char(std::tolower(static_cast<unsigned char>(c)));
  const std::size_t at = lower.find(kName);
  if (at == std::string::npos) return 0;
  std::size_t start = at + kName.size();
  while (start < lower.size() && lower[start] == ' ')
    ++start;
  std::size_t length = 0;
  std::from_chars(lower.data() + start, lower.data() + lower.size(), length);
  return length;
}

// Reads one whole request from the connection; false when it closed or stopping was set.
bool ReadRequest(int fd, std::string& pending, const std::atomic<bool>& stopping) {
  for (;;) {
    const std::size_t end = pending.find("\r\n\r\n");
    if (end != std::string::npos) {
      const std::size_t whole = end + 4 + ContentLength(pending.substr(0, end + 2));
      if (pending.size() >= whole) {
        // Bytes past this request stay for the next one: with the blank line found at 100 and a
        // body of 50, whole is 154, and 180 pending bytes leave 26.
        pending.erase(0, whole);
        return true;
      }
    }
    char buffer[4096];
    if (!Readable(fd, stopping)) return false;
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    pending.append(buffer, std::size_t(n));
  }
}

void WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE, which
    // would by default end the test process.
    const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n <= 0) return;
    done += std::size_t(n);
  }
}

}  // namespace

// Members are initialised in declaration order: port_ before listener_, whose initialiser sets it,
// and thread_ last, since Serve uses the others.
TRawService::TRawService(std::vector<TRawAnswer> answers)
    : answers_(std::move(answers)), listener_(Listen(port_)), thread_([this] { Serve(); }) {}

TRawService::~TRawService() {
  // The listener is closed only after the join, because Serve polls it until then.
  stopping_ = true;
  thread_.join();
  ::close(listener_);
}

std::string TRawService::Address() const {
  return AddressOf(port_);
}

void TRawService::Serve() {
  while (Readable(listener_, stopping_)) {
    const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    Converse(connection);
    ::close(connection);
  }
}

void TRawService::SetAnswers(std::vector<TRawAnswer> answers) {
  const std::lock_guard lock(mutex_);
  answers_ = std::move(answers);
  turn_ = 0;
}

TRawAnswer TRawService::NextAnswer() {
  const std::lock_guard lock(mutex_);
  // With two answers the indexes run 0, 1, 1, 1. The list must not be empty, as size() - 1 would
  // wrap round.
  return answers_[std::min(turn_++, answers_.size() - 1)];
}

void TRawService::Converse(int connection) {
  std::string pending;
  while (ReadRequest(connection, pending, stopping_)) {
    const TRawAnswer answer = NextAnswer();
    // Counted before the write, so a request whose answer has arrived is already in Requests().
    ++requests_;
    WriteAll(connection, answer.Bytes);
    if (answer.Close) return;
  }
}

TFrozenService::TFrozenService() : listener_(Listen(port_)) {}

TFrozenService::~TFrozenService() {
  ::close(listener_);
}

std::string TFrozenService::Address() const {
  return AddressOf(port_);
}

bool TFrozenService::Waiting() const {
  // A listening socket is readable while a connection waits in its queue; the zero timeout below
  // makes this a check that does not wait.
  pollfd p{listener_, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0;
}

}  // namespace kavrino::ws_test
