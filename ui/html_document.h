#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kavrino::ui {

/// An element or a text of a parsed HTML page. Tags and attribute names are lower case;
/// texts have their character references decoded (&nbsp; becomes U+00A0).
struct THtmlNode {
  bool IsText = false;
  std::string Tag;
  std::string Text;
  std::vector<std::pair<std::string, std::string>> Attributes;
  std::vector<THtmlNode> Children;
  /// The attribute's value, or empty.
  std::string Attribute(std::string_view name) const;
};

/// Elements that hold content are nested no deeper than this; deeper ones are left out.
inline constexpr std::size_t kMaxHtmlDepth = 256;

/// Parses the simple pages the system writes (text, b, br, a, img, table, tr, td, body with
/// bgcolor), tolerating what a browser tolerates: unclosed and stray end tags, the document
/// type, comments and head content are skipped. Below kMaxHtmlDepth levels, elements that
/// would hold content are dropped and their content goes to the deepest element kept, so that
/// a page of any nesting is shown. The root holds the page's top-level nodes.
THtmlNode ParseHtml(std::string_view html);

}  // namespace kavrino::ui
