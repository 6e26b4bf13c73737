/*
 * Opens an address in the browser named in the settings. OpenInBrowser checks the scheme, splits
 * the command into program and arguments and starts the program; the first step that fails ends it
 * with a logged error and a text for the user.
 */
#include "dialogs/properties/browser_link.h"

#include "model/log.h"
#include "model/resource_strings.h"
#include "model/string_list.h"
#include "model/string_utils.h"
#include "session/start_program.h"

namespace kavrino {

bool IsOpenableAddress(std::string_view address) {
  for (std::string_view scheme : {"http://", "https://", "ftp://", "mailto:"})
    if (address.size() > scheme.size() &&
        SameTextIgnoringCase(address.substr(0, scheme.size()), scheme))
      return true;
  return false;
}

std::optional<TProgramCall> BrowserCall(std::string_view browserCommand,
                                        const std::string& address) {
  TStringList words;
  SplitToStrings(browserCommand, " ", words);
  TProgramCall call;
  for (const TStringList::TStringItem& word : words.Items()) {
    // Blanks in a row give empty words, which must not become the program or empty arguments:
    // "browser  -new" gives the program "browser" and the argument "-new".
    if (word.String.empty()) continue;
    if (call.Program.empty())
      call.Program = word.String;
    else
      call.Args.push_back(word.String);
  }
  if (call.Program.empty()) return std::nullopt;
  // The address is added as one argument after the splitting, so blanks in it do not divide it.
  call.Args.push_back(address);
  return call;
}

std::string OpenInBrowser(std::string_view browserCommand, const std::string& address) {
  if (!IsOpenableAddress(address)) {
    Log("ERROR: Link not opened: \"", address, "\"");
    return FormatResource(rslinknotopened, {address});
  }
  const std::optional<TProgramCall> call = BrowserCall(browserCommand, address);
  if (!call) {
    Log("ERROR: No browser set");
    return ResourceText(rsnobrowser);
  }
  const std::string error = StartProgram(call->Program, call->Args);
  // An empty text from StartProgram means that the program started.
  if (error.empty()) return {};
  Log("Exception:EStartProgram ", error, " (", call->CommandLine(), ")");
  return FormatResource(rscannotstartbrowser, {call->Program, error});
}

}  // namespace kavrino
