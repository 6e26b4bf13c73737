#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct curl_slist;

namespace kavrino {

/// An HTTP proxy on the way to the web service, as the settings give it.
struct TWsProxySettings {
  std::string Server;  ///< host name or address; a scheme is optional
  std::string Port;    ///< decimal 1 to 65535; empty: the proxy's default port
  std::string Username;
  std::string Password;
};

/// Bounds of one HTTP exchange.
struct TWsLimits {
  /// A larger answer fails the call; no knowledge base answer comes near it.
  std::size_t MaxAnswerBytes = std::size_t(256) << 20;
  std::chrono::seconds ConnectTimeout{30};
  /// The call fails when no byte moves for this long.
  std::chrono::seconds StallTimeout{120};
  /// A call without a cancel flag may hold the user-interface thread: it fails after this
  /// long in all, connecting included.
  std::chrono::seconds ShortCallTimeout{5};
};

/// Where and how the web service is reached.
struct TWsTransportParams {
  std::string Address;  ///< http:// or https:// address of the service
  std::optional<TWsProxySettings> Proxy;
  TWsLimits Limits;
};

/// POSTs messages to the web service over HTTP or HTTPS (server certificates are verified,
/// redirects are not followed), through the proxy when one is given and through no other.
/// One exchange at a time, each on a connection of its own: a reused handle let a malformed
/// answer on a kept connection make the HTTP client read freed memory.
class TWsHttpTransport {
 public:
  /// Throws TWsError when the address is not an http:// or https:// address or the proxy
  /// port is not a number from 1 to 65535.
  explicit TWsHttpTransport(TWsTransportParams params);
  ~TWsHttpTransport();
  TWsHttpTransport(const TWsHttpTransport&) = delete;
  TWsHttpTransport& operator=(const TWsHttpTransport&) = delete;

  /// What the service answered.
  struct TAnswer {
    long Status = 0;  ///< HTTP status
    std::vector<std::uint8_t> Body;
  };
  /// Sends message with the content type "binary" and returns the answer, whatever its
  /// status. Throws TWsCancelled when *cancel was set during the exchange (it is polled about
  /// once a second; without cancel the short call timeout bounds the exchange),
  /// TWsTransportError when no complete answer within the limits came; what
  /// keeping the answer throws (memory running out) is rethrown after the exchange is aborted,
  /// and the transport stays usable.
  TAnswer Post(std::span<const std::uint8_t> message, const std::atomic<bool>* cancel);

  /// The address without any user name or password in it, for messages and the log.
  const std::string& ShownAddress() const { return shownAddress_; }

 private:
  void Configure(void* curl, bool shortCall) const;
  void ConfigureProxy(void* curl) const;
  [[noreturn]] void Fail(std::string detail) const;

  TWsTransportParams params_;
  std::string shownAddress_;
  long proxyPort_ = 0;
  curl_slist* headers_ = nullptr;
};

}  // namespace kavrino
