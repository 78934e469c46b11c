#include "host/render/priming.h"

#include <array>
#include <utility>

namespace host {
namespace {

/// Each pass outside masks and inside one; a mask is only ever taken up inside one.
constexpr std::array<std::pair<Pass, int>, 7> kStates{{{Pass::Color, 0},
                                                       {Pass::Color, 1},
                                                       {Pass::Grey, 0},
                                                       {Pass::Grey, 1},
                                                       {Pass::BeginMask, 0},
                                                       {Pass::BeginMask, 1},
                                                       {Pass::EndMask, 1}}};

}  // namespace

void AddPriming(DrawList& list, std::span<const Ref<const Texture>> textures) {
  // An empty clip leaves every pixel as it was, the masks' included.
  const Rect nowhere{{0, 0}, {0, 0}};
  for (const Ref<const Texture>& texture : textures) {
    for (const auto& [pass, maskDepth] : kStates) {
      const auto first = std::uint32_t(list.vertices.size());
      for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(0, 1)}) {
        list.vertices.push_back({glm::vec4(corner, 0, 1), (corner + 1.f) / 2.f, Color{0, 0, 0, 0}});
      }
      list.batches.push_back({{&*texture, pass, maskDepth, nowhere}, std::uint32_t(list.indices.size()), 3});
      list.indices.insert(list.indices.end(), {first, first + 1, first + 2});
    }
  }
}

}  // namespace host
