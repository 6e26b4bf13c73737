/*
 * Look-ups are answered from two separate tables, one keyed by whole items and one by name parts.
 * Changed only clears both valid flags; IndexOf and IndexOfName each refill their own table when
 * its flag is down. Stored and sought strings both pass through Key, so they fold case alike.
 */
#include "model/hashed_string_list.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace kavrino {

namespace {

// The rotate-and-xor hash of TStringHash folds decimal ids into a few thousand values, so the
// list's tables spread keys with the standard hash and size their buckets to the item count.
class TSpreadStringHash : public TStringHash {
 public:
  using TStringHash::TStringHash;
  std::uint32_t HashOfKey(std::string_view key) const override {
    const std::size_t h = std::hash<std::string_view>{}(key);
    // With a 64-bit size_t the upper half is mixed in before the cut to 32 bits.
    return std::uint32_t(h ^ (h >> 32));
  }
};

void Refill(std::unique_ptr<TStringHash>& table, std::size_t itemCount) {
  // A power of two, at least 256: 300 items get 512 buckets. An existing table is reused only when
  // its bucket count matches exactly.
  const std::size_t buckets = std::max<std::size_t>(256, std::bit_ceil(itemCount));
  if (table && table->BucketCount() == buckets) {
    table->ClearAll();
  } else {
    table = std::make_unique<TSpreadStringHash>(buckets);
  }
}

}  // namespace

THashedStringList& THashedStringList::operator=(const THashedStringList& other) {
  TStringList::operator=(other);
  Changed();
  return *this;
}

THashedStringList::~THashedStringList() = default;

void THashedStringList::Changed() {
  valueTableValid_ = false;
  nameTableValid_ = false;
}

std::string THashedStringList::Key(std::string_view s) const {
  return CaseSensitive() ? std::string(s) : UpperCase(s);
}

void THashedStringList::RebuildValueTable() const {
  Refill(valueTable_, Items().size());
  for (int i = 0; i < Count(); ++i)
    valueTable_->AddKey(Key(Items()[i].String), i);
  // Set last, so a fill that throws leaves the table marked stale.
  valueTableValid_ = true;
}

void THashedStringList::RebuildNameTable() const {
  Refill(nameTable_, Items().size());
  std::string_view name;
  for (int i = 0; i < Count(); ++i) {
    if (NamePart(Items()[i].String, name)) nameTable_->AddKey(Key(name), i);
  }
  nameTableValid_ = true;
}

int THashedStringList::IndexOf(std::string_view s) const {
  if (!valueTableValid_) RebuildValueTable();
  return valueTable_->ValueOfKey(Key(s));
}

int THashedStringList::IndexOfName(std::string_view name) const {
  if (!nameTableValid_) RebuildNameTable();
  return nameTable_->ValueOfKey(Key(name));
}

}  // namespace kavrino
