#include "files/svg_symbols.h"

#include <optional>

namespace kavrino {

namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Position of needle in text from `from` on, letters compared without case.
std::size_t Find(std::string_view text, std::string_view needle, std::size_t from = 0) {
  for (std::size_t i = from; i + needle.size() <= text.size(); ++i) {
    std::size_t k = 0;
    while (k < needle.size() && Lower(text[i + k]) == needle[k])
      ++k;
    if (k == needle.size()) return i;
  }
  return std::string_view::npos;
}

// Last position of needle in text at or after from.
std::size_t FindLast(std::string_view text, std::string_view needle, std::size_t from) {
  std::size_t last = std::string_view::npos;
  for (std::size_t at = Find(text, needle, from); at != std::string_view::npos;
       at = Find(text, needle, at + 1))
    last = at;
  return last;
}

struct TMatch {
  std::size_t Begin, End;            ///< the whole match
  std::size_t GroupBegin, GroupEnd;  ///< its group
};

// "<tag.*?>(.*)</tag>": the leftmost opening, its first '>', and the last closing after it.
// When the first '>' has no closing after it, no later one has either.
std::optional<TMatch> MatchElement(std::string_view text, std::string_view tag) {
  const std::string open = "<" + std::string(tag), close = "</" + std::string(tag) + ">";
  const std::size_t begin = Find(text, open);
  if (begin == std::string_view::npos) return std::nullopt;
  const std::size_t gt = text.find('>', begin + open.size());
  if (gt == std::string_view::npos) return std::nullopt;
  const std::size_t end = FindLast(text, close, gt + 1);
  if (end == std::string_view::npos) return std::nullopt;
  return TMatch{begin, end + close.size(), gt + 1, end};
}

bool NameStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool NameChar(char c) {
  return NameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

}  // namespace

TSvgIconParts SplitSvgIcon(std::string_view text) {
  TSvgIconParts parts;
  std::string rest(text);
  if (const auto defs = MatchElement(text, "defs")) {
    parts.HasDefs = true;
    parts.Defs = text.substr(defs->GroupBegin, defs->GroupEnd - defs->GroupBegin);
    rest.erase(defs->Begin, defs->End - defs->Begin);
  }
  if (const auto svg = MatchElement(rest, "svg")) {
    parts.HasSvg = true;
    parts.Content = rest.substr(svg->GroupBegin, svg->GroupEnd - svg->GroupBegin);
  }
  return parts;
}

std::string TSvgIds::Claim(std::string_view name) {
  std::string base;
  for (const char c : name)
    base += NameChar(c) ? c : '_';
  if (base.empty() || !NameStart(base.front())) base.insert(base.begin(), '_');
  std::string id = base;
  for (int suffix = 2; used_.contains(id); ++suffix)
    id = base + "_" + std::to_string(suffix);
  used_.insert(id);
  return id;
}

}  // namespace kavrino
