#include "host/render/scissors.h"

#include <glm/common.hpp>
#include <tuple>
#include <vector>

namespace host {
namespace {

/// The renderer rounds a clip to whole pixels for its scissor box, which moves an edge by half a pixel at most; a
/// pixel more keeps what is left out clear of that.
constexpr float kSlackPixels = 1;

/// The box of a triangle in clip space, or none where a corner is behind the eye, where the box says nothing.
struct TriangleBox {
  Rect box;
  bool known = false;
};

void BoxesOf(const DrawList& list, const Batch& batch, std::vector<TriangleBox>& boxes) {
  boxes.clear();
  const std::uint32_t* const indices = list.indices.data() + batch.firstIndex;
  for (std::uint32_t first = 0; first + 3 <= batch.indexCount; first += 3) {
    TriangleBox each{{Vec2(INFINITY), Vec2(-INFINITY)}, true};
    for (std::uint32_t corner = first; corner < first + 3; ++corner) {
      const glm::vec4& position = list.vertices[indices[corner]].position;
      if (!(position.w > 0)) each.known = false;
      const Vec2 at = Vec2(position) / position.w;
      each.box = {glm::min(each.box.min, at), glm::max(each.box.max, at)};
    }
    boxes.push_back(each);
  }
}

/// Whether a triangle's box surely lies beyond the clip. What is not a number is not beyond it.
bool Beyond(const TriangleBox& triangle, const Rect& reach) {
  if (!triangle.known) return false;
  const Rect& box = triangle.box;
  return box.max.x < reach.min.x || box.min.x > reach.max.x || box.max.y < reach.min.y || box.min.y > reach.max.y;
}

}  // namespace

std::size_t LeaveOutBeyondClips(DrawList& list, std::size_t first) {
  const Vec2 slack = 2 * kSlackPixels / glm::max(list.pictureSize, Vec2(1));
  std::vector<TriangleBox> boxes;
  std::vector<std::uint32_t> kept;
  // The parts of a batch drawn in parts come one after the other, so the boxes of the last one's triangles are kept.
  std::uint32_t boxedFrom = 0, boxedCount = 0;
  bool boxed = false;
  std::size_t leftOut = 0;
  for (std::size_t at = first; at < list.batches.size(); ++at) {
    Batch& batch = list.batches[at];
    if (batch.indexCount == 0) continue;
    if (!boxed || batch.firstIndex != boxedFrom || batch.indexCount != boxedCount) {
      BoxesOf(list, batch, boxes);
      std::tie(boxed, boxedFrom, boxedCount) = std::tuple(true, batch.firstIndex, batch.indexCount);
    }
    const Rect& clip = batch.state.clip;
    const Rect reach{clip.min - slack, clip.max + slack};
    kept.clear();
    // A clip of nothing paints nothing.
    if (clip.Size().x > 0 && clip.Size().y > 0) {
      for (std::size_t triangle = 0; triangle < boxes.size(); ++triangle) {
        if (Beyond(boxes[triangle], reach)) continue;
        const auto corner = list.indices.begin() + batch.firstIndex + std::uint32_t(triangle * 3);
        kept.insert(kept.end(), corner, corner + 3);
      }
    }
    if (kept.size() == batch.indexCount) continue;
    leftOut += (batch.indexCount - kept.size()) / 3;
    batch.firstIndex = std::uint32_t(list.indices.size());
    batch.indexCount = std::uint32_t(kept.size());
    list.indices.insert(list.indices.end(), kept.begin(), kept.end());
  }
  return leftOut;
}

}  // namespace host
