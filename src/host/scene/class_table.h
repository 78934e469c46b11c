// What is worked out once for each class of component.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "host/scene/component.h"

namespace host {

/// A value found once for each class of component and kept, in a small table indexed by the class's identity, or a
/// few places further on where classes share a place. The host's passes ask such things of every component of every
/// node they pass, several times a frame: a failed cast walks the whole class hierarchy, and comparing the identities
/// of two classes may compare their names. A full table works the value out each time. Used on the main thread.
template <class Value, std::size_t kPlaces = 256>
class ClassTable {
  static_assert(std::has_single_bit(kPlaces));

 public:
  /// The value for the component's class: `find(component)` the first time that class is met.
  template <class Find>
  Value Of(const Component& component, const Find& find) {
    const std::type_info* const type = &typeid(component);
    // The identities of classes lie close together, and a multiplication spreads them over the table.
    const std::size_t first =
        std::size_t((std::uint64_t(std::uintptr_t(type)) * 0x9E3779B97F4A7C15u) >> (64 - kPlaceBits));
    for (std::size_t probe = 0; probe < kPlaces; ++probe) {
      Place& place = places[(first + probe) % kPlaces];
      if (place.type == type) return place.value;
      if (place.type) continue;
      place = {type, find(component)};
      return place.value;
    }
    return find(component);
  }

 private:
  static constexpr int kPlaceBits = std::countr_zero(kPlaces);

  struct Place {
    const std::type_info* type = nullptr;
    Value value{};
  };
  std::array<Place, kPlaces> places{};
};

}  // namespace host
