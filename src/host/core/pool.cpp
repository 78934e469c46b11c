#include "host/core/pool.h"

#include <pthread.h>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <new>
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
  /// Up to where the last slab has been written ahead of the cut.
  std::byte* touched = nullptr;
  /// The next slabs, made and written ahead, each holding the one after it.
  Free* spares = nullptr;
  std::size_t spareCount = 0;
  /// Those cut, for how many to make ahead.
  std::size_t slabCount = 0;
};

/// Never destroyed: objects that static ones hold may be let go of after this file's statics are gone.
struct Bins {
  std::array<Bin, kSizes> bins;
  std::atomic_flag slabsBusy;
  std::vector<void*> slabs;
};

// Nearly always the main thread's alone, and held for a few instructions: waking a waiter would cost more.
void Lock(std::atomic_flag& flag) {
  while (flag.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
}

void Unlock(std::atomic_flag& flag) { flag.clear(std::memory_order_release); }

Bins& TheBins() {
  static Bins* const bins = [] {
    auto* const made = new Bins;
    // A process made by fork has only the thread that forked, so no lock may be held then by another, which would
    // never let go of it there.
    const auto unlockAll = [] {
      Bins& all = TheBins();
      Unlock(all.slabsBusy);
      for (Bin& bin : all.bins) Unlock(bin.busy);
    };
    pthread_atfork(
        [] {
          // In the order of taking a block, which takes a slab while it holds its bin.
          Bins& all = TheBins();
          for (Bin& bin : all.bins) Lock(bin.busy);
          Lock(all.slabsBusy);
        },
        unlockAll, unlockAll);
    return made;
  }();
  return *bins;
}

class Hold {
 public:
  explicit Hold(std::atomic_flag& flag) : flag(flag) { Lock(flag); }
  ~Hold() { Unlock(flag); }
  Hold(const Hold&) = delete;

 private:
  std::atomic_flag& flag;
};

std::size_t SizeIndex(std::size_t size) { return (std::max<std::size_t>(size, 1) - 1) / kAlignment; }

constexpr std::size_t kPage = 4096;

void Touch(std::byte* from, std::byte* to) {
  for (volatile std::byte* page = from; page < to; page += kPage) *page = std::byte{0};
}

std::byte* NewSlab(Bins& bins) {
  const Hold hold(bins.slabsBusy);
  return static_cast<std::byte*>(bins.slabs.emplace_back(::operator new (kSlabBytes, std::align_val_t{kAlignment})));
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
    const bool spare = bin.spares != nullptr;
    if (spare) {
      bin.cut = reinterpret_cast<std::byte*>(std::exchange(bin.spares, bin.spares->next));
      --bin.spareCount;
    } else {
      bin.cut = NewSlab(bins);
    }
    ++bin.slabCount;
    bin.end = bin.cut + kSlabBytes / blockBytes * blockBytes;
    bin.touched = spare ? bin.end : bin.cut;
  }
  return std::exchange(bin.cut, bin.cut + blockBytes);
}

void TouchAhead(std::size_t pagesAtMost) {
  Bins& bins = TheBins();
  std::size_t pages = 0;
  for (std::size_t index = 0; index < kSizes && pages < pagesAtMost; ++index) {
    Bin& bin = bins.bins[index];
    const Hold hold(bin.busy);
    // A size never taken needs nothing ahead.
    if (bin.cut == nullptr) continue;
    bin.touched = std::max(bin.touched, bin.cut);
    const auto left = std::size_t(bin.end - bin.touched + kPage - 1) / kPage;
    std::byte* const until = bin.touched + std::min(left, pagesAtMost - pages) * kPage;
    Touch(bin.touched, std::min(until, bin.end));
    pages += std::size_t(until - bin.touched) / kPage;
    bin.touched = std::min(until, bin.end);
    // Half as many again as the size has cut, and one once its last is half cut.
    const std::size_t wanted =
        std::max<std::size_t>(bin.slabCount / 2, bin.end - bin.cut < std::ptrdiff_t(kSlabBytes / 2));
    while (bin.spareCount < wanted && pages < pagesAtMost) {
      std::byte* const slab = NewSlab(bins);
      Touch(slab, slab + kSlabBytes);
      pages += kSlabBytes / kPage;
      bin.spares = new (slab) Free{bin.spares};
      ++bin.spareCount;
    }
  }
}

void Give(void* block, std::size_t size) noexcept {
  if (!block) return;
  Bin& bin = TheBins().bins[SizeIndex(size)];
  const Hold hold(bin.busy);
  bin.free = new (block) Free{bin.free};
}

}  // namespace host::pool
