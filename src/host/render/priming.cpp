#include "host/render/priming.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "host/render/texture_store.h"

namespace host {
namespace {

/// Each pass outside masks and inside one; a mask is only ever taken up inside one. The most used come first.
constexpr std::array<std::pair<Pass, int>, Primer::kStates> kPrimedStates{{{Pass::Color, 0},
                                                                           {Pass::Color, 1},
                                                                           {Pass::BeginMask, 1},
                                                                           {Pass::EndMask, 1},
                                                                           {Pass::BeginMask, 0},
                                                                           {Pass::Grey, 0},
                                                                           {Pass::Grey, 1}}};

/// An empty clip leaves every pixel as it was, the masks' included.
constexpr Rect kNowhere{{0, 0}, {0, 0}};

void AddTriangle(DrawList& list, BatchState state) {
  const auto first = std::uint32_t(list.vertices.size());
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(0, 1)}) {
    list.vertices.push_back({glm::vec4(corner, 0, 1), (corner + 1.f) / 2.f, Color{0, 0, 0, 0}});
  }
  list.batches.push_back({state, std::uint32_t(list.indices.size()), 3});
  list.indices.insert(list.indices.end(), {first, first + 1, first + 2});
}

/// A clear picture: with levels and sides that are no powers of two, as most pictures are, or without levels and with
/// sides that are, as sheets of letters are.
class Sample final : public Texture {
 public:
  Sample(int side, bool mipmaps) : side(side), mipmaps(mipmaps) {}

  Pixels ReadPixels() const override { return {side, side, std::vector<Color>(std::size_t(side * side))}; }
  bool NeedsMipmaps() const override { return mipmaps; }

 private:
  int side;
  bool mipmaps;
};

bool IsPowerOfTwo(float side) { return std::has_single_bit(unsigned(side)); }

}  // namespace

Primer::Primer() : kinds{{Kind{}}}, samples{New<Sample>(3, true), New<Sample>(4, false)} {}

bool Primer::AddSamples(DrawList& list) {
  if (samplesAdded || !list.batches.empty()) return false;
  for (const Ref<const Texture>& sample : samples) AddTriangle(list, {&*sample, Pass::Color, 0, kNowhere});
  samplesAdded = true;
  return true;
}

std::size_t Primer::AddDue(DrawList& list, std::span<const Ref<const Texture>> loaded, const TextureStore& store) {
  for (const Ref<const Texture>& texture : loaded) {
    const std::optional<TextureStore::Shape> shape = store.ShapeOf(*texture);
    if (!shape) continue;
    const Kind kind{true, shape->levels, IsPowerOfTwo(shape->size.x), IsPowerOfTwo(shape->size.y)};
    const auto found = std::ranges::find(kinds, kind, &Priming::kind);
    // The one loaded last stands for its kind, as it is surely still there.
    if (found == kinds.end()) {
      kinds.push_back({kind, texture});
    } else {
      found->sample = texture;
    }
  }
  added.clear();
  held.clear();
  const std::size_t first = list.batches.size();
  for (std::size_t state = 0; state < kStates; ++state) {
    for (std::size_t index = 0; index < kinds.size(); ++index) {
      Priming& priming = kinds[index];
      if (priming.drawn[state]) continue;
      Ref<const Texture> sample;
      if (priming.kind.textured) {
        sample = priming.sample.Lock();
        if (!sample || !store.ShapeOf(*sample)) continue;
        held.push_back(sample);
      }
      const auto [pass, maskDepth] = kPrimedStates[state];
      AddTriangle(list, {sample ? &*sample : nullptr, pass, maskDepth, kNowhere});
      added.emplace_back(index, state);
    }
  }
  return first;
}

void Primer::Drawn(std::size_t index) {
  const auto [kind, state] = added.at(index);
  kinds[kind].drawn[state] = true;
}

bool Primer::Due(const TextureStore& store) const {
  return std::ranges::any_of(kinds, [&](const Priming& priming) {
    const Ref<const Texture> sample = priming.sample.Lock();
    const bool there = !priming.kind.textured || (sample && store.ShapeOf(*sample));
    return there && std::ranges::find(priming.drawn, false) != priming.drawn.end();
  });
}

}  // namespace host
