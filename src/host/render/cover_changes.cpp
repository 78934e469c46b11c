/*
 * Works out how each batch of a picture differs from the one in its place in the picture compared
 * before, and which pixels that touches. `Compare` walks the new list against the copies it kept,
 * fills one `BatchChange` for each batch, and only then replaces the copies, so its answers depend
 * on the order of its calls. `Boxes` gathers boxes into a few that do not overlap. A box holds
 * both its end pixels, so its width is max - min + 1.
 */
#include "host/render/cover_changes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>

namespace host::cover {
namespace {

/// Nearer than this to the eye counts as behind it, where a box around the corners says nothing, as it does not of a
/// corner that is not a number.
constexpr float kNearest = 1e-5f;

}  // namespace

// Empty boxes are left out by hand: `NoPixels` runs from 0 to -1, and min and max alone would join
// it with 50..59 to 0..59.
PixelBox Joined(const PixelBox& a, const PixelBox& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

PixelBox Within(const PixelBox& a, const PixelBox& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

double AreaOf(const PixelBox& box) {
  return box.Empty() ? 0 : double(box.max.x - box.min.x + 1) * double(box.max.y - box.min.y + 1);
}

PixelBox ScissorOf(const Rect& clip, glm::ivec2 pixels) {
  // The renderer rounds the clip's edges to the nearest pixel; a pixel more on each side holds whichever way it does.
  const Vec2 low = ToPixels(clip.min, pixels), high = ToPixels(clip.max, pixels);
  return Within({glm::ivec2(glm::floor(low)) - 1, glm::ivec2(glm::ceil(high))}, {glm::ivec2(0), pixels - 1});
}

bool Boxes::Add(PixelBox box) {
  if (box.Empty()) return false;
  const auto holds = [&](const PixelBox& held) {
    return glm::all(glm::lessThanEqual(held.min, box.min)) && glm::all(glm::greaterThanEqual(held.max, box.max));
  };
  if (std::ranges::any_of(boxes, holds)) return false;
  // Each pixel in one box at most, so that none is drawn again twice.
  for (std::size_t at = 0; at < boxes.size();) {
    if (Within(boxes[at], box).Empty()) {
      ++at;
      continue;
    }
    // The grown box may now reach boxes already passed, so the search starts over. It ends, as
    // each join takes one box out.
    box = Joined(box, boxes[at]);
    boxes.erase(boxes.begin() + std::ptrdiff_t(at));
    at = 0;
  }
  boxes.push_back(box);
  if (boxes.size() <= kMost) return true;
  // One too many: the two that joined add the least.
  double least = INFINITY;
  std::size_t a = 0, b = 1;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const double more = AreaOf(Joined(boxes[i], boxes[j])) - AreaOf(boxes[i]) - AreaOf(boxes[j]);
      if (more < least) least = more, a = i, b = j;
    }
  }
  const PixelBox joined = Joined(boxes[a], boxes[b]);
  // `b` comes after `a`, so erasing it first leaves `a` in its place. Seven boxes remain, so
  // adding the joined one cannot exceed `kMost` again.
  boxes.erase(boxes.begin() + std::ptrdiff_t(b));
  boxes.erase(boxes.begin() + std::ptrdiff_t(a));
  Add(joined);
  return true;
}

double Boxes::Area() const {
  double area = 0;
  for (const PixelBox& box : boxes) area += AreaOf(box);
  return area;
}

double Boxes::AreaWithin(const PixelBox& within) const {
  double area = 0;
  for (const PixelBox& box : boxes) area += AreaOf(Within(box, within));
  return area;
}

// Places are counted from `first`, which must not lie past the end of the batches. Where a state
// differs, `changed` stays empty, so `sameState` has to be read with it.
void BatchChanges::Compare(const DrawList& list, std::size_t first, std::uint64_t picture,
                           std::vector<BatchChange>& changes) {
  const glm::ivec2 size(list.pictureSize);
  const std::span<const Batch> batches = std::span<const Batch>(list.batches).subspan(first);
  const bool sameSize = size == pixels;
  changes.assign(batches.size(), {});
  spare.clear();
  int streak = std::numeric_limits<int>::max();
  for (std::size_t at = 0; at < batches.size(); ++at) {
    const Batch& batch = batches[at];
    BatchChange& change = changes[at];
    change.sameState = sameSize && at < states.size() && states[at] == batch.state;
    const std::size_t before = change.sameState ? firstVertex[at] : 0;
    bool same = change.sameState && firstVertex[at + 1] - before == batch.indexCount;
    const PixelBox scissor = ScissorOf(batch.state.clip, size);
    Vec2 low(INFINITY), high(-INFINITY);
    bool behind = false;
    double twiceArea = 0;
    std::array<Vec2, 3> corners{};
    for (std::uint32_t index = 0; index < batch.indexCount; ++index) {
      const Vertex& vertex = list.vertices[list.indices[batch.firstIndex + index]];
      if (same && std::memcmp(&vertex, &vertices[before + index], sizeof(Vertex)) != 0) same = false;
      // Kept even after a difference was found, and before a corner behind the eye is skipped: the
      // offsets in `firstVertex` count on one vertex for each index.
      spare.push_back(vertex);
      const glm::vec4& position = vertex.position;
      if (!(position.w > kNearest) || !std::isfinite(position.x) || !std::isfinite(position.y)) {
        behind = true;
        continue;
      }
      const Vec2 point = ToPixels(Vec2(position) / position.w, size);
      low = glm::min(low, point);
      high = glm::max(high, point);
      corners[index % 3] = point;
      if (index % 3 == 2) {
        const Vec2 a = corners[1] - corners[0], b = corners[2] - corners[0];
        // Twice the triangle's area: a rectangle of 10 by 10 pixels adds 100 for each of its two
        // triangles, halved below to 100 in all.
        twiceArea += std::abs(double(a.x) * double(b.y) - double(a.y) * double(b.x));
      }
    }
    if (behind) {
      change.bounds = scissor;
    } else if (batch.indexCount > 0) {
      // A pixel more on each side than its centres reach, whichever way the driver rounds the corners.
      change.bounds = Within({glm::ivec2(glm::floor(low)) - 1, glm::ivec2(glm::ceil(high))}, scissor);
    }
    change.pixels = behind ? AreaOf(scissor) : std::min(twiceArea / 2, AreaOf(change.bounds));
    change.sameVertices = same;
    if (change.sameState) change.before = bounds[at];
    // What it left must be painted again as well as what it reaches now: moved from columns 10..19
    // to 15..24, it changed 10..24.
    if (change.sameState && !same) change.changed = Joined(change.bounds, change.before);
    // A new state starts at `kRecently`, so with no recent box. Differing vertices set 0, and
    // their box is then carried through 29 quiet pictures and dropped at the 30th.
    const int quiet = !change.sameState ? kRecently : same ? quietFor[at] + 1 : 0;
    change.recent = quiet == 0 ? change.changed : quiet < kRecently ? recent[at] : NoPixels();
    change.quietFor = quiet;
    // One new state ends the streak of all batches after it too: kept counts of 5, 5, 5 become 6,
    // 0, 0 when the second differs.
    streak = std::min(streak, change.sameState ? sameFor[at] + 1 : 0);
    change.sameFor = streak;
  }

  // Half made, it is compared with nothing.
  compared = 0;
  pixels = size;
  states.clear();
  bounds.clear();
  sameFor.clear();
  recent.clear();
  quietFor.clear();
  firstVertex.clear();
  std::size_t vertex = 0;
  for (std::size_t at = 0; at < batches.size(); ++at) {
    states.push_back(batches[at].state);
    bounds.push_back(changes[at].bounds);
    sameFor.push_back(changes[at].sameFor);
    recent.push_back(changes[at].recent);
    quietFor.push_back(changes[at].quietFor);
    firstVertex.push_back(vertex);
    vertex += batches[at].indexCount;
  }
  // One entry past the last batch, so that its count of vertices is also a difference of two
  // neighbours.
  firstVertex.push_back(vertex);
  std::swap(vertices, spare);
  compared = picture;
}

}  // namespace host::cover
