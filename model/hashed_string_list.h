#pragma once

#include <memory>

#include "model/string_hash.h"
#include "model/string_list.h"

namespace kavrino {

/// A string list whose whole-item and name-part look-ups go through hash tables, rebuilt on
/// the first look-up after a change (filling costs no hashing). An item that occurs several
/// times is found at its last position. Look-ups cost constant expected time.
class THashedStringList : public TStringList {
 public:
  THashedStringList() = default;
  THashedStringList(const THashedStringList& other) : TStringList(other) {}
  THashedStringList& operator=(const THashedStringList& other);
  ~THashedStringList() override;

  int IndexOf(std::string_view s) const override;
  int IndexOfName(std::string_view name) const override;

 protected:
  void Changed() override;

 private:
  std::string Key(std::string_view s) const;
  void RebuildValueTable() const;
  void RebuildNameTable() const;

  // Look-ups are logically const; the tables are caches.
  mutable std::unique_ptr<TStringHash> valueTable_;
  mutable std::unique_ptr<TStringHash> nameTable_;
  mutable bool valueTableValid_ = false;
  mutable bool nameTableValid_ = false;
};

}  // namespace kavrino
