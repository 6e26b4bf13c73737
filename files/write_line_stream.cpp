/*
 * Joins text and line feed in a buffer, so one WriteString carries both.
 */
#include "files/write_line_stream.h"

#include <string>

namespace kavrino {

void TWriteLineStream::WriteLine(std::string_view text) {
  std::string line;
  line.reserve(text.size() + 1);
  line.append(text);
  line += '\n';
  WriteString(line);
}

}  // namespace kavrino
