#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "kb/ws_messages.h"
#include "kb/ws_transport.h"

namespace kavrino {

/// The client side of the web service "ZELService": one method per operation, each one
/// request and one answer over the transport. A call that fails throws: TWsFault when the
/// service answered with a fault, TWsTransportError when no usable HTTP answer came,
/// TWsFormatError when the answer breaks the message format, TWsCancelled when *cancel was
/// set during the exchange. A call without a cancel flag, as the user-interface thread makes
/// them, ends within the transport's short call timeout. Results are new values the caller
/// owns. Used by one thread at a time.
class TZELServiceProxy {
 public:
  /// Throws TWsError when params do not describe a usable transport.
  explicit TZELServiceProxy(TWsTransportParams params) : transport_(std::move(params)) {}

  /// Starts a network query; its id, or "ERROR" when the service refused it.
  std::string SendQuery(const TWSQueryStructure& Query, const std::string& SessionId,
                        const std::atomic<bool>* cancel = nullptr);
  /// Opens a session; its id, or "ERROR" when the login was refused.
  std::string Authorization(const std::string& Username, const std::string& Password);
  /// Negative while the query runs.
  std::int64_t CheckQueryStatus(const std::string& SessionId, const std::string& QueryId,
                                const std::atomic<bool>* cancel = nullptr);
  /// The network a finished query found, with the details LoadProperty asks for.
  TWSGraph GetQuery(const std::string& SessionId, const std::string& QueryId,
                    const TWSLoadProperty& LoadProperty, const std::atomic<bool>* cancel = nullptr);
  TWSLinks GetLinks(const std::string& SessionId, std::int32_t ComponentId,
                    std::int32_t ComponentType);
  TWSSentences GetSentences(const std::string& SessionId, std::int32_t ComponentId,
                            std::int32_t ComponentType);
  TWSInitData GetInitialData(const std::string& SessionId);
  TWSStrings GetSynonyms(const std::string& SessionId, std::int32_t ComponentId,
                         std::int32_t ComponentType);
  /// At most PLimit objects with a synonym like SynMask, of type CType unless PisType is 1.
  TWSComSpecS GetComSpecs(const std::string& SessionId, std::int32_t PLimit,
                          const std::string& SynMask, std::int32_t CType, std::int32_t PisType,
                          const std::atomic<bool>* cancel = nullptr);
  /// Starts a pathway query; its id.
  std::string SendPathQuery(const TWSPathQueryStructure& Query, const std::string& SessionId,
                            const std::atomic<bool>* cancel = nullptr);
  /// Organisms with a synonym like organism.
  TWSSpecs GetSpecs(const std::string& SessionId, const std::string& organism);

  /// The service's address without credentials.
  const std::string& ShownAddress() const { return transport_.ShownAddress(); }

 private:
  template <class Result, class... Args>
  Result Call(std::string_view operation, const std::atomic<bool>* cancel, const Args&... args);

  TWsHttpTransport transport_;
};

}  // namespace kavrino
