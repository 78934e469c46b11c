#include "host/core/pool.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace host::pool {
namespace {

constexpr std::size_t kSlabBytes = 64 * 1024;
constexpr std::size_t kSizes = kLargest / kAlignment;

/// A block given back holds the next one given back before it.
struct Free {
  Free* next;
};

/// The blocks of one size.
struct Bin {
  std::atomic_flag busy;
  Free* free = nullptr;
  /// What is left of the last slab.
  std::byte* cut = nullptr;
  std::byte* end = nullptr;
};

/// Never destroyed: objects that static ones hold may be let go of after this file's statics are gone.
struct Bins {
  std::array<Bin, kSizes> bins;
  std::atomic_flag slabsBusy;
  std::vector<std::unique_ptr<std::byte[]>> slabs;
};

Bins& TheBins() {
  static Bins* const bins = new Bins;
  return *bins;
}

class Hold {
 public:
  // Nearly always the main thread's alone, and held for a few instructions: waking a waiter would cost more.
  explicit Hold(std::atomic_flag& flag) : flag(flag) {
    while (flag.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
  }
  ~Hold() { flag.clear(std::memory_order_release); }
  Hold(const Hold&) = delete;

 private:
  std::atomic_flag& flag;
};

std::size_t SizeIndex(std::size_t size) { return (std::max<std::size_t>(size, 1) - 1) / kAlignment; }

std::byte* NewSlab(Bins& bins) {
  const Hold hold(bins.slabsBusy);
  // operator new[] of bytes aligns to the largest fundamental alignment, which is at least 16 here.
  return bins.slabs.emplace_back(new std::byte[kSlabBytes]).get();
}

}  // namespace

void* Take(std::size_t size) {
  Bins& bins = TheBins();
  const std::size_t index = SizeIndex(size);
  const std::size_t blockBytes = (index + 1) * kAlignment;
  Bin& bin = bins.bins[index];
  const Hold hold(bin.busy);
  if (Free* const block = bin.free) {
    bin.free = block->next;
    return block;
  }
  if (bin.cut == nullptr || bin.end - bin.cut < std::ptrdiff_t(blockBytes)) {
    bin.cut = NewSlab(bins);
    bin.end = bin.cut + kSlabBytes / blockBytes * blockBytes;
  }
  return std::exchange(bin.cut, bin.cut + blockBytes);
}

void Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  Bin& bin = TheBins().bins[SizeIndex(size)];
  const Hold hold(bin.busy);
  bin.free = new (block) Free{bin.free};
}

}  // namespace host::pool
