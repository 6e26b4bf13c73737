#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavrino {

/// A chained hash table from text keys to 32-bit values with a bucket count fixed at creation.
/// Keys compare byte for byte; among equal keys the one added last is found.
class TStringHash {
 public:
  explicit TStringHash(std::size_t bucketCount);
  virtual ~TStringHash() = default;

  /// Always adds a new item, even when the key is present.
  void AddKey(std::string_view key, std::int32_t value);
  /// The value of the key, or -1 when it is absent.
  std::int32_t ValueOfKey(std::string_view key) const;
  /// Frees every item; the bucket count stays.
  void ClearAll();
  /// Rotates the hash left by two bits and xors in each byte.
  virtual std::uint32_t HashOfKey(std::string_view key) const;

  std::size_t BucketCount() const { return slots_.size(); }

 private:
  struct THashItem {
    std::int32_t Next;  ///< position of the next item of the bucket in items_, or -1
    std::string Key;
    std::int32_t Value;
  };

  std::vector<std::int32_t> slots_;
  std::vector<THashItem> items_;
};

}  // namespace kavrino
