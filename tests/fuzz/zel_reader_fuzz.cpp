// libFuzzer target for the native network reader. Whatever the input, reading must not crash
// or leak; when it loads, everything the program then writes of the network must work, and
// the native text it writes must read back into the very same text.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "files/gml_export.h"
#include "files/graph_binary.h"
#include "files/hexil_export.h"
#include "files/nnp_export.h"
#include "files/zel_reader.h"
#include "files/zel_writer.h"
#include "model/common_variables.h"
#include "model/log.h"
#include "model/workspace.h"

namespace {

using namespace kavrino;

const TSaveOptions kAll{true, true};

std::vector<std::uint8_t> Native(TWorkSpace& ws) {
  TMemoryStream out;
  WriteZelXml(&ws, out, kAll);
  return out.Bytes();
}

void ExportsWork(TWorkSpace& ws) {
  TMemoryStream out;
  WriteGml(&ws, out, kAll);
  try {
    WriteNnp(&ws, out);
  } catch (const std::runtime_error&) {  // a type the dictionaries lack: a clean refusal
  }
  try {
    WriteHexil(&ws, out);
  } catch (const std::runtime_error&) {
  }
  TMemoryStream binary;
  WriteGraphBinary(&ws, binary);
  binary.Seek(0, TSeekOrigin::Beginning);
  TWorkSpace copy;
  if (!ReadGraphBinary(&copy, binary)) __builtin_trap();
  copy.FreeGraph();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    static TSessionStateScope state;
    OpenLog(false, "/dev/null");
    return true;
  }();
  (void)ready;
  Dictionaries() = TDictionaries();

  TWorkSpace ws;
  TMemoryStream input(std::vector<std::uint8_t>(data, data + size));
  if (!TZELReader(ws).Parse(input)) return 0;
  // As the program does after a load: the file's dictionaries are written back.
  if (ws.FileDictionaries) Dictionaries() = *ws.FileDictionaries;

  const std::vector<std::uint8_t> first = Native(ws);
  TMemoryStream again(first);
  TWorkSpace copy;
  if (!TZELReader(copy).Parse(again)) __builtin_trap();
  if (Native(copy) != first) __builtin_trap();
  ExportsWork(ws);
  copy.FreeGraph();
  ws.FreeGraph();
  return 0;
}
