/*
 * Each operation of the web service becomes one blocking exchange: the arguments are encoded into
 * a message, the transport posts it, the HTTP status is checked and the body is decoded into the
 * result type. Call holds that path; the public methods give it an operation name, a result type
 * and named arguments. The proxy stores no session: the caller takes the id from Authorization and
 * passes it to the other methods. A network query runs in steps: SendQuery, then CheckQueryStatus
 * until the value is no longer negative, then GetQuery with the same query id.
 */
#include "kb/ws_proxy.h"

#include "kb/ws_codec.h"

namespace kavrino {

namespace {

// A non-2xx answer counts only when it is a fault message.
void CheckStatus(const TWsHttpTransport::TAnswer& answer, const std::string& address) {
  // A 2xx answer goes on to DecodeAnswer. The transport does not follow redirects, so a 302 is
  // judged here like a 404 or a 500.
  if (answer.Status >= 200 && answer.Status < 300) return;
  try {
    // The body is read only for the exception a fault message raises, which passes the handler
    // below and reaches the caller. The lambda skips the content because none of it is used.
    ReadMessage(answer.Body, [](TWsReader& r, const TWsReader::THeader& h) { r.Skip(h.Type); });
  } catch (const TWsFormatError&) {
    // A body that is no message, such as a proxy's HTML error page, is reported by its status,
    // since a format error would hide the real cause.
    throw TWsTransportError(address, "HTTP status " + std::to_string(answer.Status));
  }
  throw TWsTransportError(
      address, "HTTP status " + std::to_string(answer.Status) + " with a message that is no fault");
}

}  // namespace

// A null cancel does more than switch off cancelling: it makes the transport apply its short call
// timeout, 5 seconds by default.
template <class Result, class... Args>
Result TZELServiceProxy::Call(std::string_view operation, const std::atomic<bool>* cancel,
                              const Args&... args) {
  // Post takes a span and the encoded message is a temporary; it lives until this full expression
  // ends, so it outlasts the exchange.
  const TWsHttpTransport::TAnswer answer =
      transport_.Post(EncodeRequest(operation, args...), cancel);
  CheckStatus(answer, ShownAddress());
  return DecodeAnswer<Result>(answer.Body, operation);
}

std::string TZELServiceProxy::SendQuery(const TWSQueryStructure& Query,
                                        const std::string& SessionId,
                                        const std::atomic<bool>* cancel) {
  return Call<std::string>("SendQuery", cancel, TWsArg{"Query", Query},
                           TWsArg{"SessionId", SessionId});
}

// A refused login does not throw. It comes back as the text "ERROR", which the caller must test
// for before using the result as a session id.
std::string TZELServiceProxy::Authorization(const std::string& Username,
                                            const std::string& Password) {
  return Call<std::string>("Authorization", nullptr, TWsArg{"Username", Username},
                           TWsArg{"Password", Password});
}

std::int64_t TZELServiceProxy::CheckQueryStatus(const std::string& SessionId,
                                                const std::string& QueryId,
                                                const std::atomic<bool>* cancel) {
  return Call<std::int64_t>("CheckQueryStatus", cancel, TWsArg{"SessionId", SessionId},
                            TWsArg{"QueryId", QueryId});
}

TWSGraph TZELServiceProxy::GetQuery(const std::string& SessionId, const std::string& QueryId,
                                    const TWSLoadProperty& LoadProperty,
                                    const std::atomic<bool>* cancel) {
  return Call<TWSGraph>("GetQuery", cancel, TWsArg{"SessionId", SessionId},
                        TWsArg{"QueryId", QueryId}, TWsArg{"LoadProperty", LoadProperty});
}

TWSLinks TZELServiceProxy::GetLinks(const std::string& SessionId, std::int32_t ComponentId,
                                    std::int32_t ComponentType) {
  return Call<TWSLinks>("GetLinks", nullptr, TWsArg{"SessionId", SessionId},
                        TWsArg{"ComponentId", ComponentId}, TWsArg{"ComponentType", ComponentType});
}

TWSSentences TZELServiceProxy::GetSentences(const std::string& SessionId, std::int32_t ComponentId,
                                            std::int32_t ComponentType) {
  return Call<TWSSentences>("GetSentences", nullptr, TWsArg{"SessionId", SessionId},
                            TWsArg{"ComponentId", ComponentId},
                            TWsArg{"ComponentType", ComponentType});
}

TWSInitData TZELServiceProxy::GetInitialData(const std::string& SessionId) {
  return Call<TWSInitData>("GetInitialData", nullptr, TWsArg{"SessionId", SessionId});
}

TWSStrings TZELServiceProxy::GetSynonyms(const std::string& SessionId, std::int32_t ComponentId,
                                         std::int32_t ComponentType) {
  return Call<TWSStrings>("GetSynonyms", nullptr, TWsArg{"SessionId", SessionId},
                          TWsArg{"ComponentId", ComponentId},
                          TWsArg{"ComponentType", ComponentType});
}

TWSComSpecS TZELServiceProxy::GetComSpecs(const std::string& SessionId, std::int32_t PLimit,
                                          const std::string& SynMask, std::int32_t CType,
                                          std::int32_t PisType, const std::atomic<bool>* cancel) {
  return Call<TWSComSpecS>("GetComSpecs", cancel, TWsArg{"SessionId", SessionId},
                           TWsArg{"PLimit", PLimit}, TWsArg{"SynMask", SynMask},
                           TWsArg{"CType", CType}, TWsArg{"PisType", PisType});
}

std::string TZELServiceProxy::SendPathQuery(const TWSPathQueryStructure& Query,
                                            const std::string& SessionId,
                                            const std::atomic<bool>* cancel) {
  return Call<std::string>("SendPathQuery", cancel, TWsArg{"Query", Query},
                           TWsArg{"SessionId", SessionId});
}

TWSSpecs TZELServiceProxy::GetSpecs(const std::string& SessionId, const std::string& organism) {
  return Call<TWSSpecs>("GetSpecs", nullptr, TWsArg{"SessionId", SessionId},
                        TWsArg{"organism", organism});
}

}  // namespace kavrino
