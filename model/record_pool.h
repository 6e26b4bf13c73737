#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include <sanitizer/asan_interface.h>

namespace kavrino {

/// Records of one type carved from blocks that grow to 2 MiB: a record keeps its address until
/// it is given back, records made one after another lie side by side, and a freed place is
/// reused before a new one is cut. Blocks of 2 MiB ask the kernel for huge pages, so a large
/// graph costs a few page faults and TLB entries rather than one per 4 KiB. Blocks are freed
/// with the pool; records still in use then must have been destroyed. Not thread-safe.
template <class Rec>
class TRecordPool {
 public:
  TRecordPool() = default;
  TRecordPool(const TRecordPool&) = delete;
  TRecordPool& operator=(const TRecordPool&) = delete;
  ~TRecordPool() {
    for (const Block& block : blocks_)
      ::operator delete(block.Data, std::align_val_t(block.Align));
  }

  /// A value-initialised record.
  Rec* New() {
    void* place = free_;
    if (place) {
      ASAN_UNPOISON_MEMORY_REGION(place, sizeof(Rec));
      free_ = static_cast<FreePlace*>(place)->Next;
    } else {
      if (next_ == end_) AddBlock();
      place = next_;
      next_ += sizeof(Rec);
    }
    return new (place) Rec();
  }

  /// Destroys the record; under AddressSanitizer its place stays poisoned until reused, so a
  /// use after deletion is still reported.
  void Delete(Rec* rec) noexcept {
    rec->~Rec();
    free_ = new (rec) FreePlace{free_};
    ASAN_POISON_MEMORY_REGION(rec, sizeof(Rec));
  }

 private:
  struct FreePlace {
    FreePlace* Next;
  };
  struct Block {
    void* Data;
    std::size_t Align;
  };
  static_assert(sizeof(Rec) >= sizeof(FreePlace) && alignof(Rec) <= alignof(std::max_align_t));

  static constexpr std::size_t kHugePage = std::size_t(1) << 21;
  static constexpr std::size_t kBlockAlign = 64;
  static constexpr std::size_t kFirstRecords = 64;

  void AddBlock();

  std::vector<Block> blocks_;
  std::byte* next_ = nullptr;
  std::byte* end_ = nullptr;
  FreePlace* free_ = nullptr;
  std::size_t blockBytes_ = kFirstRecords * sizeof(Rec);
};

/// Asks the kernel to back [block, block + bytes) with huge pages; a hint that may be ignored.
void AdviseHugePages(void* block, std::size_t bytes) noexcept;

// Each block doubles the last until a block fills a huge page; from then on every block is one
// huge page, aligned to it so that the kernel can map it whole.
template <class Rec>
void TRecordPool<Rec>::AddBlock() {
  const bool huge = blockBytes_ >= kHugePage;
  const std::size_t bytes = huge ? kHugePage : blockBytes_;
  const std::size_t align = huge ? kHugePage : kBlockAlign;
  blocks_.reserve(blocks_.size() + 1);
  void* block = ::operator new(bytes, std::align_val_t(align));
  blocks_.push_back({block, align});
  if (huge) AdviseHugePages(block, bytes);
  next_ = static_cast<std::byte*>(block);
  end_ = next_ + bytes / sizeof(Rec) * sizeof(Rec);
  blockBytes_ = std::min(2 * blockBytes_, kHugePage);
}

}  // namespace kavrino
