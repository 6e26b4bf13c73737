/*
 * One message is POSTed per call through a libcurl handle made for that call, and the status and
 * body are handed back whatever the status is. The constructor checks the address and the proxy
 * port once, so Post works from settings already known to be usable. During a transfer libcurl
 * calls Receive and Progress, which share one TExchange with Post: they record why they stopped
 * the transfer, and Post turns that record and the result code into an exception. The request
 * headers are the only libcurl object kept between calls.
 */
#include "kb/ws_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <mutex>

#include "kb/port.h"
#include "kb/ws_errors.h"

namespace kavrino {

namespace {

// Lives on Post's stack for one transfer; both callbacks get a pointer to it.
struct TExchange {
  std::vector<std::uint8_t> Body;
  std::size_t MaxBytes = 0;
  bool TooLarge = false;
  const std::atomic<bool>* Cancel = nullptr;
  /// Thrown inside a callback; it must not unwind through libcurl, so the transfer is
  /// aborted and it is rethrown once curl_easy_perform has returned.
  std::exception_ptr Failure;
};

// libcurl's write callback: a count other than the one given aborts the transfer.
std::size_t Receive(char* data, std::size_t size, std::size_t count, void* exchange) noexcept {
  auto& x = *static_cast<TExchange*>(exchange);
  const std::size_t n = size * count;
  // Body never grows past MaxBytes, so the subtraction cannot wrap, while adding n to the size
  // could. With a limit of 100 and 90 bytes held, a chunk of 10 fits and one of 11 aborts.
  if (n > x.MaxBytes - x.Body.size()) {
    x.TooLarge = true;
    return 0;
  }
  try {
    x.Body.insert(x.Body.end(), data, data + n);
  } catch (...) {
    x.Failure = std::current_exception();
    return 0;
  }
  return n;
}

// A nonzero return makes curl_easy_perform end with CURLE_ABORTED_BY_CALLBACK, which Post tells
// apart by looking at the flag again.
int Progress(void* exchange, curl_off_t, curl_off_t, curl_off_t, curl_off_t) noexcept {
  const std::atomic<bool>* cancel = static_cast<TExchange*>(exchange)->Cancel;
  return cancel && *cancel ? 1 : 0;
}

using THandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

THandle NewHandle() {
  // Global initialisation must run once before the first handle is made; call_once also holds back
  // other threads until it is done.
  static std::once_flag initialised;
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  THandle curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) throw TWsError("The HTTP client could not be started");
  return curl;
}

using TUrl = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// Gives an empty text for a part the address lacks. The text libcurl returns is its own allocation
// and has to go back through curl_free.
std::string UrlPart(const TUrl& url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url.get(), part, &text, 0) != CURLUE_OK) return {};
  std::string value = text;
  curl_free(text);
  return value;
}

// The address as it may be shown: an http or https address without user name and password.
std::string CheckedShownAddress(const std::string& address) {
  const TUrl url(curl_url(), curl_url_cleanup);
  // With flags 0 no scheme is guessed, so a bare host name is refused here.
  if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
    throw TWsError("The web service address is not a valid address");
  const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
  if (scheme != "http" && scheme != "https")
    throw TWsError("The web service address must begin with http:// or https://");
  // Setting a part to null removes it, so the address reassembled below has no credentials.
  // Requests still use params_.Address, which keeps them.
  curl_url_set(url.get(), CURLUPART_USER, nullptr, 0);
  curl_url_set(url.get(), CURLUPART_PASSWORD, nullptr, 0);
  return UrlPart(url, CURLUPART_URL);
}

// 0 stands for "no port given" and makes ConfigureProxy leave the port option alone. That is why a
// typed "0" is refused.
long CheckedProxyPort(const std::string& text) {
  if (text.empty()) return 0;
  const std::optional<unsigned> port = ParsePort(text);
  if (!port || *port == 0) throw TWsError("The proxy port must be a number from 1 to 65535");
  return long(*port);
}

}  // namespace

// params_ is declared before shownAddress_ and so is initialised first; the check must read
// params_.Address because params has been moved from by then.
TWsHttpTransport::TWsHttpTransport(TWsTransportParams params)
    : params_(std::move(params)), shownAddress_(CheckedShownAddress(params_.Address)) {
  proxyPort_ = params_.Proxy ? CheckedProxyPort(params_.Proxy->Port) : 0;
  // The list is built last: if a check above throws, the destructor does not run and would not
  // free it.
  headers_ = curl_slist_append(headers_, "Content-Type: binary");
  // A header name without a value removes libcurl's own Expect header, which could make a larger
  // POST wait for a "100 Continue" reply.
  headers_ = curl_slist_append(headers_, "Expect:");
}

TWsHttpTransport::~TWsHttpTransport() {
  curl_slist_free_all(headers_);
}

void TWsHttpTransport::Configure(void* handle, bool shortCall) const {
  CURL* curl = handle;
  const TWsLimits& limits = params_.Limits;
  curl_easy_setopt(curl, CURLOPT_URL, params_.Address.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_POST, 1L);
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers_);
  // By default a short call gets min(30, 5) = 5 seconds to connect and 5 in all. A call with a
  // cancel flag gets 30 to connect and no total limit, only the stall limit below.
  const auto connect =
      shortCall ? std::min(limits.ConnectTimeout, limits.ShortCallTimeout) : limits.ConnectTimeout;
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(connect.count()));
  if (shortCall) curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(limits.ShortCallTimeout.count()));
  // Fewer than 1 byte per second on average for StallTimeout ends the transfer.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(limits.StallTimeout.count()));
  // This refuses an answer whose announced length is too large; Receive counts the bytes of one
  // that announces none.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.MaxAnswerBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
  // Progress is not called while NOPROGRESS keeps its default of 1, and cancelling would then have
  // no effect.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  ConfigureProxy(curl);
}

void TWsHttpTransport::ConfigureProxy(void* handle) const {
  CURL* curl = handle;
  if (!params_.Proxy) {
    // An empty proxy also keeps the environment's proxy variables out.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    return;
  }
  const TWsProxySettings& proxy = *params_.Proxy;
  curl_easy_setopt(curl, CURLOPT_PROXY, proxy.Server.c_str());
  if (proxyPort_) curl_easy_setopt(curl, CURLOPT_PROXYPORT, proxyPort_);
  // A password without a user name is not sent. CURLAUTH_ANY lets libcurl choose among the methods
  // the proxy offers.
  if (!proxy.Username.empty()) {
    curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, proxy.Username.c_str());
    curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, proxy.Password.c_str());
    curl_easy_setopt(curl, CURLOPT_PROXYAUTH, CURLAUTH_ANY);
  }
}

void TWsHttpTransport::Fail(std::string detail) const {
  throw TWsTransportError(shownAddress_, std::move(detail));
}

TWsHttpTransport::TAnswer TWsHttpTransport::Post(std::span<const std::uint8_t> message,
                                                 const std::atomic<bool>* cancel) {
  TExchange exchange;
  exchange.MaxBytes = params_.Limits.MaxAnswerBytes;
  exchange.Cancel = cancel;
  // exchange and errors are declared before the handle so that they are destroyed after it, as
  // libcurl holds pointers to both.
  char errors[CURL_ERROR_SIZE] = "";
  const THandle handle = NewHandle();
  CURL* curl = handle.get();
  Configure(curl, cancel == nullptr);
  // libcurl does not copy the message, so the caller's bytes must stay unchanged until the
  // transfer ends.
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, message.data());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(message.size()));
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &exchange);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &exchange);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errors);
  const CURLcode result = curl_easy_perform(curl);
  // The recorded causes come before the general result check, because a stop in Receive shows up
  // there only as a write error. A flag set after the transfer finished does not discard the
  // answer.
  if (exchange.Failure) std::rethrow_exception(exchange.Failure);
  if (result == CURLE_ABORTED_BY_CALLBACK && cancel && *cancel) throw TWsCancelled();
  if (exchange.TooLarge || result == CURLE_FILESIZE_EXCEEDED)
    Fail("the answer exceeds " + std::to_string(exchange.MaxBytes) + " bytes");
  // Covers the connect, short call and stall limits alike. libcurl may leave the error buffer
  // empty, hence the fallback text.
  if (result == CURLE_OPERATION_TIMEDOUT)
    throw TWsTimeout(shownAddress_, errors[0] ? errors : curl_easy_strerror(result));
  if (result != CURLE_OK) Fail(errors[0] ? errors : curl_easy_strerror(result));
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  return {status, std::move(exchange.Body)};
}

}  // namespace kavrino
