#pragma once

#include <set>
#include <string>
#include <string_view>

namespace kavrino {

/// The parts of an icon's SVG file that the SVG export takes over.
struct TSvgIconParts {
  bool HasDefs = false;
  std::string Defs;  ///< the content of the first <defs ...> up to the last </defs>
  bool HasSvg = false;
  std::string Content;  ///< the same for <svg ...> ... </svg>, in the text without the defs
};

/// Splits an icon file as the expressions "<defs.*?>(.*)</defs>" and then, on the text with
/// that match removed, "<svg.*?>(.*)</svg>" would: letters in any case, "." matching line
/// breaks too. Linear in the text.
TSvgIconParts SplitSvgIcon(std::string_view text);

/// The ids of one SVG document: each name becomes a valid XML name (ASCII letters, digits,
/// '_', '-' and '.', starting with a letter or '_'; every other byte becomes '_') that no
/// other id of the document has, by a suffix "_2", "_3", ... where needed.
class TSvgIds {
 public:
  /// reserved: the ids the document uses already.
  explicit TSvgIds(std::set<std::string> reserved) : used_(std::move(reserved)) {}
  std::string Claim(std::string_view name);

 private:
  std::set<std::string> used_;
};

}  // namespace kavrino
