#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavrino {

/// A list of byte strings, each with an integer object (the system stores dictionary ids
/// there). Comparisons ignore ASCII case unless the list is case-sensitive. Every change
/// raises Changed, which derived lists use to drop cached look-up tables.
class TStringList {
 public:
  struct TStringItem {
    std::string String;
    std::intptr_t Object = 0;
  };

  TStringList() = default;
  TStringList(const TStringList&) = default;
  TStringList& operator=(const TStringList&) = default;
  virtual ~TStringList() = default;

  int Count() const { return int(items_.size()); }
  /// Item i; throws std::out_of_range for a bad index.
  const std::string& Strings(int i) const { return items_.at(std::size_t(i)).String; }
  std::intptr_t Objects(int i) const { return items_.at(std::size_t(i)).Object; }
  const std::vector<TStringItem>& Items() const { return items_; }

  /// Appends an item and returns its position.
  int Add(std::string_view s, std::intptr_t object = 0);
  void Insert(int i, std::string_view s, std::intptr_t object = 0);
  void Delete(int i);
  void Clear();
  void Put(int i, std::string_view s);
  void PutObject(int i, std::intptr_t object);

  /// Position of the first item equal to s, or -1.
  virtual int IndexOf(std::string_view s) const;
  /// Position of the first item whose text before the separator equals name, or -1; items
  /// without a separator never match.
  virtual int IndexOfName(std::string_view name) const;
  int IndexOfObject(std::intptr_t object) const;

  bool CaseSensitive() const { return caseSensitive_; }
  void SetCaseSensitive(bool on);
  char NameValueSeparator() const { return separator_; }
  void SetNameValueSeparator(char separator);

 protected:
  virtual void Changed() {}
  /// Sets name to the text before the first separator; false when the item has none.
  bool NamePart(const std::string& item, std::string_view& name) const;
  bool SameText(std::string_view a, std::string_view b) const;

 private:
  std::vector<TStringItem> items_;
  bool caseSensitive_ = false;
  char separator_ = '=';
};

/// ASCII upper-casing, the case folding of every case-insensitive comparison.
std::string UpperCase(std::string_view s);
bool SameTextIgnoringCase(std::string_view a, std::string_view b);
/// Byte order after ASCII upper-casing: negative, 0 or positive.
int CompareTextIgnoringCase(std::string_view a, std::string_view b);

}  // namespace kavrino
