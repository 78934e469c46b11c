#include "host/render/scissors.h"

#include <algorithm>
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

/// What a batch paints, as far as joining it to another may change it.
struct Reach {
  /// The box around all that its triangles may paint within its clip, or all of its clip where that is not known.
  Rect box;
  /// Whether all of its triangles lie so far inside its clip that the scissor box cuts nothing off them, so that any
  /// clip around `box` paints the same.
  bool inside = false;
};

Reach ReachOf(const DrawList& list, const Batch& batch, Vec2 slack) {
  Rect box{Vec2(INFINITY), Vec2(-INFINITY)};
  bool known = true;
  const std::uint32_t* const indices = list.indices.data() + batch.firstIndex;
  for (std::uint32_t corner = 0; corner < batch.indexCount; ++corner) {
    const glm::vec4& position = list.vertices[indices[corner]].position;
    if (!(position.w > 0)) known = false;
    const Vec2 at = Vec2(position) / position.w;
    box = {glm::min(box.min, at), glm::max(box.max, at)};
  }
  const Rect& clip = batch.state.clip;
  // What is not a number is inside nothing.
  const Rect inner{clip.min + slack, clip.max - slack};
  const bool inside = known && box.min.x >= inner.min.x && box.min.y >= inner.min.y && box.max.x <= inner.max.x &&
                      box.max.y <= inner.max.y;
  if (inside) return {{box.min - slack, box.max + slack}, true};
  if (!known) return {clip, false};
  return {{glm::max(box.min - slack, clip.min), glm::min(box.max + slack, clip.max)}, false};
}

/// Whether two boxes surely share no pixel. What is not a number may share any.
bool Apart(const Rect& a, const Rect& b) {
  return a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y;
}

bool Within(const Rect& box, const Rect& clip) {
  return box.min.x >= clip.min.x && box.min.y >= clip.min.y && box.max.x <= clip.max.x && box.max.y <= clip.max.y;
}

/// Batches that paint the shapes of masks change what all later ones paint where they overlap, so nothing is joined
/// across them.
bool ShapesMask(const BatchState& state) { return state.pass == Pass::BeginMask || state.pass == Pass::EndMask; }

/// Batches that will be drawn as one, where the first of them is.
struct Group {
  BatchState state;
  /// The box around all that its batches paint.
  Rect box;
  /// Whether all of them lie inside their clips, so that any clip around `box` would do for all of them.
  bool inside;
  std::vector<std::size_t> batches;
};

/// So far back a batch is tried against those before it.
constexpr int kMostTried = 24;

}  // namespace

std::size_t JoinBatches(DrawList& list, std::size_t first) {
  const Vec2 slack = 2 * kSlackPixels / glm::max(list.pictureSize, Vec2(1));
  std::vector<Group> groups;
  groups.reserve(list.batches.size() - std::min(first, list.batches.size()));
  for (std::size_t at = first; at < list.batches.size(); ++at) {
    const Batch& batch = list.batches[at];
    if (batch.indexCount == 0) continue;
    const Reach reach = ReachOf(list, batch, slack);
    const BatchState& state = batch.state;
    Group* joined = nullptr;
    if (!ShapesMask(state)) {
      // Back past those that paint none of its pixels, to the first with its texture, pass and masks: drawn with it,
      // it paints the same pixels in the same order as each of those it passed.
      for (std::size_t back = groups.size(), tried = 0; back-- > 0 && tried < kMostTried; ++tried) {
        Group& group = groups[back];
        const bool alike = group.state.texture == state.texture && group.state.pass == state.pass &&
                           group.state.maskDepth == state.maskDepth;
        if (alike && group.state.clip == state.clip) {
          joined = &group;
        } else if (alike && reach.inside && Within(reach.box, group.state.clip)) {
          joined = &group;
        } else if (alike && group.inside && Within(group.box, state.clip)) {
          group.state.clip = state.clip;
          joined = &group;
        }
        if (joined || ShapesMask(group.state) || !Apart(group.box, reach.box)) break;
      }
    }
    if (joined) {
      joined->box = {glm::min(joined->box.min, reach.box.min), glm::max(joined->box.max, reach.box.max)};
      joined->inside = joined->inside && reach.inside;
      joined->batches.push_back(at);
    } else {
      groups.push_back({state, reach.box, reach.inside, {at}});
    }
  }

  std::size_t joins = 0;
  std::vector<Batch> batches(list.batches.begin(), list.batches.begin() + std::ptrdiff_t(first));
  batches.reserve(first + groups.size());
  for (const Group& group : groups) {
    Batch each = list.batches[group.batches.front()];
    each.state = group.state;
    if (group.batches.size() > 1) {
      joins += group.batches.size() - 1;
      each.firstIndex = std::uint32_t(list.indices.size());
      for (const std::size_t member : group.batches) {
        // Copied by place, as a vector may not be given a range of its own to insert.
        const Batch& part = list.batches[member];
        const std::size_t end = list.indices.size();
        list.indices.resize(end + part.indexCount);
        std::copy_n(list.indices.begin() + part.firstIndex, part.indexCount,
                    list.indices.begin() + std::ptrdiff_t(end));
      }
      each.indexCount = std::uint32_t(list.indices.size()) - each.firstIndex;
    }
    batches.push_back(each);
  }
  list.batches = std::move(batches);
  return joins;
}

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
