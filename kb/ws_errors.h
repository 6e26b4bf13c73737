#pragma once

#include <stdexcept>
#include <string>

namespace kavrino {

/// Any failed web-service call; what() is the text the user sees.
class TWsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A message that breaks the binary format (truncated, a count larger than the bytes left,
/// a field of the wrong type, nesting too deep, bytes after the end).
class TWsFormatError : public TWsError {
 public:
  using TWsError::TWsError;
};

/// The service answered with a fault message: "<code> : "<string>"".
class TWsFault : public TWsError {
 public:
  TWsFault(std::string code, std::string text)
      : TWsError(code + " : \"" + text + "\""), Code(std::move(code)), Text(std::move(text)) {}
  std::string Code;
  std::string Text;
};

/// The HTTP exchange failed: no connection, a certificate that does not verify, an answer
/// that is not 2xx and not a fault, too large or stalled. what() is "HTTP Request to
/// <address> failed."; Detail says what went wrong.
class TWsTransportError : public TWsError {
 public:
  TWsTransportError(const std::string& address, std::string detail)
      : TWsError("HTTP Request to " + address + " failed."), Detail(std::move(detail)) {}
  std::string Detail;
};

/// The service gave no answer within the exchange's time limit.
class TWsTimeout : public TWsTransportError {
 public:
  using TWsTransportError::TWsTransportError;
};

/// A call failed and no new session could be opened to repeat it; what() is the first
/// failure's text.
class TWsNoSession : public TWsError {
 public:
  using TWsError::TWsError;
};

/// The call was abandoned because its cancel flag was set.
class TWsCancelled : public TWsError {
 public:
  TWsCancelled() : TWsError("Cancelled") {}
};

}  // namespace kavrino
