/*
 * Turns HTML text into a tree of THtmlNode in one pass, forgiving bad markup instead of reporting
 * it. ParseHtml keeps a stack of open elements and appends each text or element to the innermost
 * one, while two counters track skipped elements and those nested too deep. Text and attribute
 * values go through Decode, which replaces character references with UTF-8.
 */
#include "ui/html_document.h"

#include <algorithm>
#include <charconv>

#include <cctype>

namespace kavrino::ui {

namespace {

bool IsVoid(std::string_view tag) {
  static constexpr std::string_view kVoid[] = {"br", "img", "meta", "hr", "link", "input"};
  return std::find(std::begin(kVoid), std::end(kVoid), tag) != std::end(kVoid);
}

// These elements are dropped with all their content, not just their tags.
bool IsSkipped(std::string_view tag) {
  return tag == "head" || tag == "title" || tag == "script" || tag == "style";
}

// Expects a code below 0x110000, which Decode checks. As an example, 0xA0 takes the second branch
// and gives the bytes C2 A0.
void AppendUtf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    out += char(code);
  } else if (code < 0x800) {
    out += char(0xC0 | (code >> 6));
    out += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += char(0xE0 | (code >> 12));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  } else {
    out += char(0xF0 | (code >> 18));
    out += char(0x80 | ((code >> 12) & 0x3F));
    out += char(0x80 | ((code >> 6) & 0x3F));
    out += char(0x80 | (code & 0x3F));
  }
}

std::string Decode(std::string_view text) {
  static constexpr std::pair<std::string_view, unsigned> kNamed[] = {
      {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::size_t end = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
    // Without a semicolon near enough the ampersand is plain text, as in "a & b".
    if (end == std::string_view::npos || end - i > 10) {
      out += text[i];
      continue;
    }
    std::string_view name = text.substr(i + 1, end - i - 1);
    unsigned code = 0;
    bool known = false;
    if (name.starts_with('#')) {
      bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
      std::string_view digits = name.substr(hex ? 2 : 1);
      auto [p, ec] =
          std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
      // The whole run of digits must be a number: "&#x41;" gives 0x41, the letter A, while "&#;"
      // and "&#12z;" stay as written.
      known =
          ec == std::errc() && p == digits.data() + digits.size() && code > 0 && code < 0x110000;
    } else {
      for (auto [n, c] : kNamed)
        if (n == name) code = c, known = true;
    }
    // Only the ampersand is copied, and reading goes on right after it, so a real reference later
    // in the same stretch is still found.
    if (!known) {
      out += text[i];
      continue;
    }
    AppendUtf8(out, code);
    i = end;
  }
  return out;
}

// Reads "name=value" pairs of a start tag's inside.
void ParseAttributes(std::string_view inside, THtmlNode& node) {
  std::size_t i = 0;
  auto skipSpace = [&] {
    while (i < inside.size() && std::isspace(static_cast<unsigned char>(inside[i])))
      ++i;
  };
  while (true) {
    skipSpace();
    std::size_t start = i;
    while (i < inside.size() && !std::isspace(static_cast<unsigned char>(inside[i])) &&
           inside[i] != '=' && inside[i] != '/')
      ++i;
    // A stray '=' or '/' yields no name: stepping over it keeps the loop moving.
    if (i == start) {
      if (i >= inside.size()) return;
      ++i;
      continue;
    }
    std::string name(inside.substr(start, i - start));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    skipSpace();
    std::string value;
    if (i < inside.size() && inside[i] == '=') {
      ++i;
      skipSpace();
      char quote = i < inside.size() && (inside[i] == '"' || inside[i] == '\'') ? inside[i] : 0;
      if (quote) ++i;
      std::size_t vstart = i;
      while (i < inside.size() &&
             (quote ? inside[i] != quote : !std::isspace(static_cast<unsigned char>(inside[i]))))
        ++i;
      // Decoded only after the value is cut out, so a "&quot;" inside cannot end it.
      value = Decode(inside.substr(vstart, i - vstart));
      if (quote && i < inside.size()) ++i;
    }
    node.Attributes.emplace_back(std::move(name), std::move(value));
  }
}

std::string LowerTagName(std::string_view text) {
  std::string name;
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c)) || c == '/' || c == '>') break;
    name += char(std::tolower(static_cast<unsigned char>(c)));
  }
  return name;
}

}  // namespace

// The first of several equal names wins, and a missing one reads the same as an empty one.
std::string THtmlNode::Attribute(std::string_view name) const {
  for (const auto& [n, v] : Attributes)
    if (n == name) return v;
  return {};
}

THtmlNode ParseHtml(std::string_view html) {
  THtmlNode root;
  // The root at index 0 is never closed. The pointers stay valid because children are added only
  // to the last open element, whose own children are not open, so a growing vector moves none of
  // the elements pointed to.
  std::vector<THtmlNode*> open{&root};
  std::size_t skipDepth = 0;  // inside head, script, ...
  std::size_t flatDepth = 0;  // elements left out below kMaxHtmlDepth
  std::size_t i = 0;
  while (i < html.size()) {
    if (html[i] != '<') {
      std::size_t end = std::min(html.find('<', i), html.size());
      if (skipDepth == 0) {
        THtmlNode text;
        text.IsText = true;
        text.Text = Decode(html.substr(i, end - i));
        open.back()->Children.push_back(std::move(text));
      }
      i = end;
      continue;
    }
    if (html.substr(i, 4) == "<!--") {
      std::size_t end = html.find("-->", i + 4);
      i = end == std::string_view::npos ? html.size() : end + 3;
      continue;
    }
    std::size_t end = html.find('>', i);
    // A tag that never ends stops the parsing, and the rest is dropped.
    if (end == std::string_view::npos) break;
    std::string_view inside = html.substr(i + 1, end - i - 1);
    i = end + 1;
    if (inside.starts_with('!') || inside.starts_with('?')) continue;
    if (inside.starts_with('/')) {
      std::string tag = LowerTagName(inside.substr(1));
      if (IsSkipped(tag) && skipDepth > 0) {
        --skipDepth;
        continue;
      }
      // End tags are matched by number here, not by name, since left out elements are not on the
      // stack.
      if (flatDepth > 0 && skipDepth == 0) {
        --flatDepth;
        continue;
      }
      // Close up to the matching open element; a stray end tag is ignored.
      for (std::size_t k = open.size(); k-- > 1;)
        if (open[k]->Tag == tag) {
          open.resize(k);
          break;
        }
      continue;
    }
    std::string tag = LowerTagName(inside);
    if (tag.empty()) continue;
    if (IsSkipped(tag)) {
      if (!inside.ends_with('/')) ++skipDepth;
      continue;
    }
    if (skipDepth > 0) continue;
    // Deeper elements are left out and their content joins the deepest one kept: the tree
    // and every walk over it stay within the stack.
    const bool opens = !IsVoid(tag) && !inside.ends_with('/');
    // The stack counts the root, so this holds once kMaxHtmlDepth elements are open.
    if (opens && open.size() > kMaxHtmlDepth) {
      ++flatDepth;
      continue;
    }
    THtmlNode element;
    element.Tag = tag;
    // Lowering keeps the length, so the tag's size also marks where the attributes begin.
    ParseAttributes(inside.substr(tag.size()), element);
    open.back()->Children.push_back(std::move(element));
    if (opens) open.push_back(&open.back()->Children.back());
  }
  return root;
}

}  // namespace kavrino::ui
