/*
 * Builds the call that passes the contact address to the mail program.
 */
#include "dialogs/small/mail_link.h"

namespace kavrino {

std::string TProgramCall::CommandLine() const {
  std::string line = Program;
  // Arguments are not quoted, so blanks inside one look like separators.
  for (const std::string& arg : Args)
    line += " " + arg;
  return line;
}

std::optional<TProgramCall> MailCall(const std::string& mailCommand) {
  if (mailCommand.find_first_not_of(" \t") == std::string::npos) return std::nullopt;
  return TProgramCall{mailCommand, {kContactAddress}};
}

}  // namespace kavrino
