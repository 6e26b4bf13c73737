// libFuzzer target for the web service's HTTP answers: a loopback server writes the input,
// byte for byte, as the whole answer to one call and closes the connection; the proxy reads it
// as the program does (libcurl's parser, the status rule, the decoder). The first byte picks
// the call: without a cancel flag as the user-interface thread calls, or with one as a step.
#include <atomic>
#include <cstdint>
#include <optional>

#include "kb/ws_errors.h"
#include "kb/ws_proxy.h"
#include "model/log.h"
#include "raw_service.h"

using namespace kavrino;

namespace {

ws_test::TRawService* service = nullptr;

void Call(TZELServiceProxy& proxy, std::uint8_t which) {
  const std::atomic<bool> never{false};
  switch (which % 5) {
    case 0:
      proxy.Authorization("user", "password");
      break;
    case 1:
      proxy.CheckQueryStatus("session", "query", &never);
      break;
    case 2:
      proxy.GetInitialData("session");
      break;
    case 3:
      proxy.GetQuery("session", "query", {true, true}, &never);
      break;
    default:
      proxy.GetComSpecs("session", 10, "p%", 0, 1, &never);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  OpenLog(false, "/dev/null");
  static ws_test::TRawService raw({{"", true}});
  service = &raw;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  service->SetAnswers({{std::string(data + 1, data + size), true}});
  TZELServiceProxy proxy({service->Address(), std::nullopt, {}});
  try {
    Call(proxy, data[0]);
  } catch (const TWsError&) {
  }
  return 0;
}
