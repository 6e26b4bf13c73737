// libFuzzer target for the web service's answers: the first byte picks what the rest is read
// as. Whatever is read must encode to a message that reads back into the same bytes, and a
// graph must build into a network (and merge into one) or be refused.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "kb/ws_codec.h"
#include "kb/ws_convert.h"
#include "kb/ws_messages.h"
#include "model/log.h"

using namespace kavrino;

namespace {

template <class T>
std::vector<std::uint8_t> Answer(std::string_view operation, const T& result) {
  return WriteMessage(operation, [&](TWsWriter& w) { WriteValue(w, "result", result); });
}

template <class T>
T Stable(std::span<const std::uint8_t> message, std::string_view operation) {
  const T first = DecodeAnswer<T>(message, operation);
  const auto again = Answer(operation, first);
  if (Answer(operation, DecodeAnswer<T>(again, operation)) != again) std::abort();
  return first;
}

void Build(const TWSGraph& answer) {
  TGraph graph(FreeVertexProperty, FreeEdgeProperty);
  if (!ConvertWSGraph(answer, graph)) return;
  TExpandMerge merge;
  const std::atomic<bool> never{false};
  MergeWSGraph(answer, graph, merge, never);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  OpenLog(false, "/dev/null");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::span<const std::uint8_t> message(data + 1, size - 1);
  try {
    switch (data[0] % 7) {
      case 0:
        Build(Stable<TWSGraph>(message, "GetQuery"));
        break;
      case 1:
        FromWsInitData(Stable<TWSInitData>(message, "GetInitialData"));
        break;
      case 2:
        Stable<TWSComSpecS>(message, "GetComSpecs");
        break;
      case 3:
        Stable<TWSSentences>(message, "GetSentences");
        break;
      case 4:
        Stable<TWSLinks>(message, "GetLinks");
        break;
      case 5:
        Stable<TWSSpecs>(message, "GetSpecs");
        break;
      default:
        Stable<std::int64_t>(message, "CheckQueryStatus");
        Stable<std::string>(message, "CheckQueryStatus");
        break;
    }
  } catch (const TWsError&) {
  }
  return 0;
}
