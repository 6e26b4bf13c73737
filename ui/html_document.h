#pragma once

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

/// Parses the simple pages the system writes (text, b, br, a, img, table, tr, td, body with
/// bgcolor), tolerating what a browser tolerates: unclosed and stray end tags, the document
/// type, comments and head content are skipped. The root holds the page's top-level nodes.
THtmlNode ParseHtml(std::string_view html);

}  // namespace kavrino::ui
