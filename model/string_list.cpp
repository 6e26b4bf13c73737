/*
 * Stores strings with their integer objects in one vector and searches it from the front, so the
 * first match wins. Text look-ups go through SameText, which applies the case setting, and
 * IndexOfName first cuts the item with NamePart. Each change to items or settings is complete
 * before Changed runs, so an override sees the new state.
 */
#include "model/string_list.h"

#include <algorithm>
#include <stdexcept>

namespace kavrino {

namespace {
char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}
}  // namespace

std::string UpperCase(std::string_view s) {
  std::string up(s);
  for (char& c : up)
    c = AsciiUpper(c);
  return up;
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

int CompareTextIgnoringCase(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Compared as unsigned, since where char is signed, bytes from 128 up would otherwise sort
    // before ASCII.
    const auto x = static_cast<unsigned char>(AsciiUpper(a[i]));
    const auto y = static_cast<unsigned char>(AsciiUpper(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // When the shared length matches, the shorter text comes first: "ab" against "ABC" gives -1.
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int TStringList::Add(std::string_view s, std::intptr_t object) {
  items_.push_back({std::string(s), object});
  Changed();
  return Count() - 1;
}

void TStringList::Insert(int i, std::string_view s, std::intptr_t object) {
  // i equal to Count() is allowed and appends.
  if (i < 0 || i > Count()) throw std::out_of_range("TStringList::Insert");
  items_.insert(items_.begin() + i, {std::string(s), object});
  Changed();
}

void TStringList::Delete(int i) {
  if (i < 0 || i >= Count()) throw std::out_of_range("TStringList::Delete");
  items_.erase(items_.begin() + i);
  Changed();
}

void TStringList::Clear() {
  items_.clear();
  Changed();
}

// A negative i converts to a huge size_t, so at() throws for it too, before Changed is called.
void TStringList::Put(int i, std::string_view s) {
  items_.at(std::size_t(i)).String = s;
  Changed();
}

void TStringList::PutObject(int i, std::intptr_t object) {
  items_.at(std::size_t(i)).Object = object;
  Changed();
}

void TStringList::SetCaseSensitive(bool on) {
  // Setting the same value returns early, so derived lists are not told to drop their tables for
  // nothing.
  if (on == caseSensitive_) return;
  caseSensitive_ = on;
  Changed();
}

void TStringList::SetNameValueSeparator(char separator) {
  if (separator == separator_) return;
  separator_ = separator;
  Changed();
}

bool TStringList::SameText(std::string_view a, std::string_view b) const {
  return caseSensitive_ ? a == b : SameTextIgnoringCase(a, b);
}

// The view in name points into item and is valid only while that string is unchanged. With '=' as
// separator, "a=b=c" gives "a" and "=b" gives an empty name; without a separator, name is left
// untouched.
bool TStringList::NamePart(const std::string& item, std::string_view& name) const {
  const std::size_t at = item.find(separator_);
  if (at == std::string::npos) return false;
  name = std::string_view(item).substr(0, at);
  return true;
}

int TStringList::IndexOf(std::string_view s) const {
  for (int i = 0; i < Count(); ++i) {
    if (SameText(items_[std::size_t(i)].String, s)) return i;
  }
  return -1;
}

int TStringList::IndexOfName(std::string_view name) const {
  std::string_view part;
  for (int i = 0; i < Count(); ++i) {
    if (NamePart(items_[std::size_t(i)].String, part) && SameText(part, name)) return i;
  }
  return -1;
}

int TStringList::IndexOfObject(std::intptr_t object) const {
  for (int i = 0; i < Count(); ++i) {
    if (items_[std::size_t(i)].Object == object) return i;
  }
  return -1;
}

}  // namespace kavrino
