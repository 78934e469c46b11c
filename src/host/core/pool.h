// Blocks for the small objects that a screen is built of, made by the thousand.
#pragma once

#include <cstddef>
#include <new>

namespace host::pool {

/// The largest block served; larger ones come from the general allocator.
inline constexpr std::size_t kLargest = 1024;
/// Every block is aligned to this.
inline constexpr std::size_t kAlignment = 16;

/// A block of at least `size` bytes, taken from those of its size that were given back or cut from a large slab of
/// them. The general allocator spends many times as long on each while a screen is built, as nearly every block is
/// then new. Any thread may take and give back.
void* Take(std::size_t size);
/// Gives back a block of `Take` of that size, for the next one of its size. Slabs stay with the process.
void Give(void* block, std::size_t size) noexcept;

/// The most pages that `TouchAhead` writes by default, about a tenth of a millisecond of the system's work: an idle
/// count that wrote 256 took 0.5 ms for it.
inline constexpr std::size_t kPagesAhead = 64;

/// For a frame that has little to do: writes, some pages at a time, to the parts of the slabs not yet cut, and makes
/// the next slab of each size that has cut more than half of its own, so that a screen built in a later frame takes
/// blocks whose pages the system has already handed over, rather than one at a time as each is first written. It
/// stops once it has written `pagesAtMost`, or a slab's worth more. Any thread may call it.
void TouchAhead(std::size_t pagesAtMost = kPagesAhead);

/// Whether a block of that size comes from the pool. Under the address sanitizer none does, so that it still sees
/// each block that is used once it is let go of.
constexpr bool Pooled([[maybe_unused]] std::size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
  return false;
#else
  return bytes <= kLargest;
#endif
}

/// For `std::allocate_shared`, which allocates an object and its counts in one block.
template <class T>
struct Allocator {
  using value_type = T;

  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) {}

  T* allocate(std::size_t count) {
    static_assert(alignof(T) <= kAlignment);
    const std::size_t bytes = count * sizeof(T);
    return static_cast<T*>(Pooled(bytes) ? Take(bytes) : ::operator new(bytes));
  }
  void deallocate(T* block, std::size_t count) noexcept {
    const std::size_t bytes = count * sizeof(T);
    Pooled(bytes) ? Give(block, bytes) : ::operator delete(block);
  }

  template <class U>
  bool operator==(const Allocator<U>&) const {
    return true;
  }
};

}  // namespace host::pool
