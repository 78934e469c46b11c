#include "host/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <glm/matrix.hpp>
#include <optional>

#include "host/core/log.h"
#include "host/render/drawable.h"
#include "host/render/layers.h"
#include "host/render/painter.h"
#include "host/render/projection.h"
#include "host/scene/node.h"

namespace host {
namespace {

enum class Seen { Inside, Outside, Unsure };

/// Whether a shape moved from where it was painted still shows inside the clip or lies beyond one of its sides, with
/// a little to spare for the rounding of the move; unsure where it is too near to tell, or behind the eye.
Seen SeenIn(std::span<const Vertex> shape, const Rect& clip) {
  constexpr float kSpare = 1e-5f;
  bool allLeft = true, allRight = true, allBelow = true, allAbove = true;
  bool someRight = false, someLeft = false, someAbove = false, someBelow = false;
  for (const Vertex& vertex : shape) {
    const glm::vec4& at = vertex.position;
    if (!(at.w > 0)) return Seen::Unsure;
    allLeft &= at.x < (clip.min.x - kSpare) * at.w;
    allRight &= at.x > (clip.max.x + kSpare) * at.w;
    allBelow &= at.y < (clip.min.y - kSpare) * at.w;
    allAbove &= at.y > (clip.max.y + kSpare) * at.w;
    someRight |= at.x > (clip.min.x + kSpare) * at.w;
    someLeft |= at.x < (clip.max.x - kSpare) * at.w;
    someAbove |= at.y > (clip.min.y + kSpare) * at.w;
    someBelow |= at.y < (clip.max.y - kSpare) * at.w;
  }
  if (allLeft || allRight || allBelow || allAbove) return Seen::Outside;
  return someRight && someLeft && someAbove && someBelow ? Seen::Inside : Seen::Unsure;
}

/// The vertex counts of the shapes that indices make, where each shape is a fan around its first vertex that follows
/// the last shape's, and every vertex is in one.
bool FindShapes(const std::vector<std::uint32_t>& indices, std::size_t vertexCount,
                std::vector<std::uint32_t>& shapes) {
  std::uint32_t next = 0;
  for (std::size_t at = 0; at < indices.size();) {
    const std::uint32_t first = indices[at];
    if (first != next) return false;
    std::uint32_t last = first + 1;
    while (at + 2 < indices.size() && indices[at] == first && indices[at + 1] == last && indices[at + 2] == last + 1) {
      ++last;
      at += 3;
    }
    if (last == first + 1) return false;
    shapes.push_back(last - first + 1);
    next = last + 1;
  }
  return next == vertexCount;
}

Pass PassOf(LayerItem::Turn turn) {
  switch (turn) {
    case LayerItem::Turn::Draw:
      return Pass::Color;
    case LayerItem::Turn::BeginMask:
      return Pass::BeginMask;
    case LayerItem::Turn::EndMask:
      return Pass::EndMask;
  }
  return Pass::Color;
}

/// Whether it painted all it was asked to.
bool Paint(DrawList& list, const LayerItem& item, const glm::mat4& worldToClip, Pass pass) {
  const bool fadedOut = pass == Pass::Color && item.alpha == 0;
  if (fadedOut || !Overlap(item.clip, kAllOfClipSpace)) return true;
  list.current.pass = pass;
  list.current.clip = item.clip;
  Painter painter(list, worldToClip, item.localToWorld, item.alpha);
  return Guarded("Drawing", [&] { item.drawable->Draw(painter); });
}

}  // namespace

bool AreOutside(std::span<const Vertex> vertices, const Rect& clip) {
  bool left = true, right = true, below = true, above = true;
  for (const Vertex& vertex : vertices) {
    const glm::vec4& at = vertex.position;
    left &= !(at.x > clip.min.x * at.w);
    right &= !(at.x < clip.max.x * at.w);
    below &= !(at.y > clip.min.y * at.w);
    above &= !(at.y < clip.max.y * at.w);
  }
  return left || right || below || above;
}

void LeftOutReach::Note(std::span<const Vertex> shape, const Rect& clip) {
  // As much to spare as a moved shape is given (`SeenIn`), for the rounding of the move.
  constexpr float kSpare = 1e-5f;
  std::array<float, 4> most{kNone, kNone, kNone, kNone};
  for (const Vertex& vertex : shape) {
    const glm::vec4& at = vertex.position;
    if (!(at.w > 0)) {
      unknown = true;
      return;
    }
    most[0] = std::max(most[0], at.x - (clip.min.x - kSpare) * at.w);
    most[1] = std::max(most[1], (clip.max.x + kSpare) * at.w - at.x);
    most[2] = std::max(most[2], at.y - (clip.min.y - kSpare) * at.w);
    most[3] = std::max(most[3], (clip.max.y + kSpare) * at.w - at.y);
  }
  // Noted beside the side that it lies furthest beyond; one that lies beyond none by the spare stops any move.
  const auto side = std::size_t(std::ranges::min_element(most) - most.begin());
  margins[side] = std::max(margins[side], most[side]);
}

void LeftOutReach::Join(const LeftOutReach& other) {
  for (std::size_t side = 0; side < margins.size(); ++side)
    margins[side] = std::max(margins[side], other.margins[side]);
  unknown |= other.unknown;
}

namespace {

/// How much a map may enlarge what it maps. The rounding of each vertex grows with it: a piece painted small and
/// mapped far larger would lie measurably apart from one painted there, so it is painted again at that size instead,
/// and kept from there.
constexpr double kMostGrowth = 2;

/// Whether a map of clip space enlarges nothing by more than `kMostGrowth`, as far as x and y show it. One that reads
/// w from the other coordinates, as a perspective may, is not measured.
bool EnlargesLittle(const glm::dmat4& map) {
  if (map[0].w != 0 || map[1].w != 0 || map[2].w != 0 || !(map[3].w > 0)) return false;
  for (int row = 0; row < 2; ++row) {
    const double most = std::abs(map[0][row]) + std::abs(map[1][row]) + std::abs(map[2][row]);
    if (!(most <= kMostGrowth * map[3].w)) return false;
  }
  return true;
}

/// The matrix that takes each vertex painted with `from` to where painting its point with `to` puts it, where both
/// can be undone for the points painted: a flat one (as the user interface's, which leaves out depth) for points of
/// the plane it keeps. Not onto one that squashes all flat, which a painter might leave out as unseen, nor one that
/// enlarges much.
std::optional<glm::mat4> MapBetween(const glm::mat4& from, const glm::mat4& to) {
  const auto undoable = [](double determinant) { return determinant != 0 && std::isfinite(determinant); };
  if (undoable(glm::determinant(glm::dmat4(from))) && undoable(glm::determinant(glm::dmat4(to)))) {
    const glm::dmat4 map = glm::dmat4(to) * glm::inverse(glm::dmat4(from));
    return EnlargesLittle(map) ? std::optional(glm::mat4(map)) : std::nullopt;
  }
  if (from[2] != glm::vec4(0) || to[2] != glm::vec4(0)) return std::nullopt;
  // Neither reads a point's depth: the point is found again from the vertex's x, y and w.
  const glm::dmat3 fromPlane = PlaneToClip(from);
  if (!undoable(glm::determinant(fromPlane)) || !undoable(glm::determinant(PlaneToClip(to)))) return std::nullopt;
  const glm::dmat3x4 again{glm::dvec4(to[0]), glm::dvec4(to[1]), glm::dvec4(to[3])};
  const glm::dmat3x4 map = again * glm::inverse(fromPlane);
  const glm::dmat4 whole(map[0], map[1], glm::dvec4(0), map[2]);
  return EnlargesLittle(whole) ? std::optional(glm::mat4(whole)) : std::nullopt;
}

/// Whether a piece that chose by its size how it is painted chooses alike when `map` takes it from `from` to `to`:
/// only without a perspective, which grows every area alike, and only while the growth stays within its sizes.
bool KeepsItsChoice(const SizeRange& sizes, const glm::mat4& map, const glm::mat4& from, const glm::mat4& to) {
  if (sizes.least == 0 && sizes.most == SizeRange::kAny) return true;
  const auto withoutPerspective = [](const glm::mat4& m) { return m[0].w == 0 && m[1].w == 0 && m[3].w == 1; };
  const float growth = std::abs(map[0].x * map[1].y - map[1].x * map[0].y);
  return withoutPerspective(from) && withoutPerspective(to) && sizes.Holds(growth);
}

/// How much a move changes the margin of a vertex beyond each side of the clip, as `Note` measures it.
std::array<float, 4> MarginMoves(const glm::vec4& move, const Rect& clip) {
  constexpr float kSpare = 1e-5f;
  return {move.x - (clip.min.x - kSpare) * move.w, (clip.max.x + kSpare) * move.w - move.x,
          move.y - (clip.min.y - kSpare) * move.w, (clip.max.y + kSpare) * move.w - move.y};
}

}  // namespace

LeftOutReach LeftOutReach::Moved(const glm::vec4& move, const Rect& clip) const {
  LeftOutReach moved = *this;
  const std::array<float, 4> by = MarginMoves(move, clip);
  for (std::size_t side = 0; side < margins.size(); ++side) {
    if (margins[side] != kNone) moved.margins[side] += by[side];
  }
  return moved;
}

bool LeftOutReach::StaysOutAfter(const glm::vec4& move, const Rect& clip) const {
  if (unknown) return false;
  const std::array<float, 4> by = MarginMoves(move, clip);
  for (std::size_t side = 0; side < margins.size(); ++side) {
    if (margins[side] != kNone && !(margins[side] + by[side] < 0)) return false;
  }
  return true;
}

void DrawList::Build(Vec2 pixels) {
  // The list before is kept whole, to add from, and this one takes the memory of the one before it.
  std::swap(vertices, verticesBefore);
  std::swap(indices, indicesBefore);
  std::swap(batches, batchesBefore);
  std::swap(turns, turnsBefore);
  vertices.clear();
  indices.clear();
  batches.clear();
  turns.clear();
  origins.clear();
  sizeRange = {};
  static std::uint64_t builds = 0;
  serialBefore = complete ? serial : 0;
  serial = ++builds;
  // Read before any painting, which takes what was found up to here: what is found later shows in the next list.
  const std::uint64_t partsFound = Texture::PaintedPartsFound();
  keepsBefore = complete && pixels == sizeBefore;
  // A turn paints alike while the painted parts of the pictures it read are as they were; one that read more than a
  // turn notes and painted nothing tells none, so it is kept only while no picture's have been found.
  const bool partsFoundSince = partsFound != partsFoundBefore;
  partsTakenBefore = std::exchange(partsTakenAtBuild, Texture::PaintedPartsTaken());
  // A picture's painted parts change only as a reading finds them, which is counted, and then as they are taken in,
  // which is counted too; where neither has happened since the last list began, none has changed since its turns were
  // painted or found unchanged, and no picture need be asked.
  partsSteady = !partsFoundSince && partsTakenAtBuild == partsTakenBefore;
  // Until this one is complete, as a list left part way would be no list to add from.
  complete = false;
  turnAfter = 0;
  turnsIndexed = false;
  again = {};
  pictureSize = pixels;
  const std::uint64_t walk = CollectLayers(layers, /*forPicture=*/true);
  for (const Layer& layer : layers) {
    for (const LayerItem& item : layer.items) PaintTurn(layer, item);
  }
  AddAgain();
  complete = true;
  walkBefore = walk;
  partsFoundBefore = partsFound;
  sizeBefore = pixels;
}

void DrawList::PaintTurn(const Layer& layer, const LayerItem& item) {
  const glm::mat4 worldToClip = WorldToClipOf(layer, item);
  const glm::mat4 toClip = worldToClip * item.localToWorld;
  const int depth = current.maskDepth;
  glm::vec4 move(0);
  const Turn* const before = SameTurnBefore(item, toClip, move);
  if (before && move == glm::vec4(0)) {
    // Follows on from the stretch to be added again, or begins another.
    const bool begun = again.endVertex != again.firstVertex || again.endIndex != again.firstIndex;
    if (!begun || again.endVertex != before->firstVertex || again.endIndex != before->firstIndex) {
      AddAgain();
      again = {before->firstVertex, before->firstVertex, before->firstIndex, before->firstIndex,
               std::uint32_t(vertices.size())};
    }
    Turn now = *before;
    now.firstVertex = before->firstVertex - again.firstVertex + again.toVertex;
    now.endVertex = before->endVertex - again.firstVertex + again.toVertex;
    const std::uint32_t toIndex = std::uint32_t(indices.size()) + (again.endIndex - again.firstIndex);
    now.firstIndex = toIndex;
    now.endIndex = toIndex + (before->endIndex - before->firstIndex);
    again.endVertex = before->endVertex;
    again.endIndex = before->endIndex;
    leftOut += before->leftOut;
    reach.Join(before->reach);
    turns.push_back(now);
  } else if (!before || !AddMoved(*before, move, toClip)) {
    AddAgain();
    const auto firstVertex = std::uint32_t(vertices.size());
    const auto firstIndex = std::uint32_t(indices.size());
    const std::uint64_t leftOutBefore = leftOut;
    const LeftOutReach reachBefore = TakeReach();
    const bool readsScaleBefore = std::exchange(readsScale, false);
    partsRead = {};
    // One that failed is painted again the next time, as it may not fail then.
    if (Paint(*this, item, worldToClip, PassOf(item.turn)) && item.paintsAlike) {
      turns.push_back({item.drawable, item.turn, item.backdrop, depth, item.alpha, item.clip, toClip, firstVertex,
                       std::uint32_t(vertices.size()), firstIndex, std::uint32_t(indices.size()),
                       leftOut - leftOutBefore, reach, readsScale, partsRead});
    }
    reach.Join(reachBefore);
    readsScale |= readsScaleBefore;
  }
  if (item.turn == LayerItem::Turn::BeginMask) ++current.maskDepth;
  if (item.turn == LayerItem::Turn::EndMask) --current.maskDepth;
}

const DrawList::Turn* DrawList::SameTurnBefore(const LayerItem& item, const glm::mat4& toClip, glm::vec4& move) {
  if (!keepsBefore || !item.paintsAlike) return nullptr;
  const auto keyOf = [](const Drawable* drawable, LayerItem::Turn turn) {
    return std::uintptr_t(drawable) * 4 + std::uintptr_t(turn);
  };
  const std::uintptr_t key = keyOf(item.drawable, item.turn);
  if (turnAfter >= turnsBefore.size() || keyOf(turnsBefore[turnAfter].drawable, turnsBefore[turnAfter].turn) != key) {
    // Out of turn, as where something was added or taken away before it: found by its drawable.
    if (!turnsIndexed) {
      // Sorted in place of a hash table, whose node for each turn was allocated anew each time it was indexed. Of turns
      // with the same key, the first is found.
      turnIndex.clear();
      for (std::size_t at = 0; at < turnsBefore.size(); ++at) {
        turnIndex.emplace_back(keyOf(turnsBefore[at].drawable, turnsBefore[at].turn), at);
      }
      std::ranges::sort(turnIndex);
      turnsIndexed = true;
    }
    const auto found = std::ranges::lower_bound(turnIndex, key, {}, &std::pair<std::uintptr_t, std::size_t>::first);
    if (found == turnIndex.end() || found->first != key) return nullptr;
    turnAfter = found->second;
  }
  const Turn& before = turnsBefore[turnAfter++];
  // Its node and all that it paints from tell of their changes, and what reaches it from above is compared.
  const bool alike = item.changedAt <= walkBefore && before.maskDepth == current.maskDepth &&
                     before.backdrop == item.backdrop && before.alpha == item.alpha && before.clip == item.clip;
  if (!alike || PartsChangedUnder(before)) return nullptr;
  if (before.toClip == toClip) return &before;
  // Moved within clip space, as a page's glide or a list's scrolling moves it, or a perspective camera's glide, it
  // paints what it painted there moved, as each kind that paints alike keeps what it painted and adds it moved: every
  // vertex is moved alike, as each was made from a point with a w of 1. In depth too (a change of w, as when a
  // perspective camera comes nearer), where what it painted did not depend on how large it paints. Not where that had
  // left something out beyond the clip that the move might bring in.
  const glm::mat4& was = before.toClip;
  move = toClip[3] - was[3];
  const bool moved = !item.backdrop && (move.w == 0 || !before.readsScale) && was[0] == toClip[0] &&
                     was[1] == toClip[1] && was[2] == toClip[2] &&
                     (before.leftOut == 0 || before.reach.StaysOutAfter(move, before.clip));
  return moved ? &before : nullptr;
}

bool DrawList::PartsChangedUnder(const Turn& before) const {
  // Steady only while none have been found or taken in as this list is built either, as a reading may end meanwhile.
  if (partsSteady && Texture::PaintedPartsFound() == partsFoundBefore &&
      Texture::PaintedPartsTaken() == partsTakenAtBuild) {
    return false;
  }
  // Those whose parts it read are all that its painting depended on of them.
  if (!before.partsRead.beyond) {
    return std::ranges::any_of(
        std::span(before.partsRead.textures).first(before.partsRead.count),
        [&](const Texture* texture) { return texture->PaintedPartsChangedSince(partsTakenBefore); });
  }
  // Counted live, as a reading may end while this list is built.
  if (before.firstIndex == before.endIndex) return Texture::PaintedPartsFound() != partsFoundBefore;
  // Its drawable and node are unchanged since, so it still holds the pictures that it painted with.
  auto batch = std::ranges::upper_bound(batchesBefore, before.firstIndex, {},
                                        [](const Batch& each) { return each.firstIndex + each.indexCount; });
  for (; batch != batchesBefore.end() && batch->firstIndex < before.endIndex; ++batch) {
    const Texture* texture = batch->state.texture;
    if (texture && texture->PaintedPartsChangedSince(partsTakenBefore)) return true;
  }
  return false;
}

bool DrawList::AddMoved(const Turn& before, const glm::vec4& move, const glm::mat4& toClip) {
  AddAgain();
  const Mark mark = Here();
  again = {before.firstVertex, before.endVertex, before.firstIndex, before.endIndex, std::uint32_t(mark.vertices)};
  AddAgain();
  // Its batches are no copies of those before, as their triangles lie elsewhere.
  if (origins.size() > mark.batches) origins.resize(mark.batches);
  for (auto vertex = vertices.begin() + std::ptrdiff_t(mark.vertices); vertex != vertices.end(); ++vertex) {
    vertex->position += move;
  }
  if (!ShowsAllIn(mark, before.clip)) {
    TakeBack(mark);
    return false;
  }
  // What it had left out, still beyond the clip, it leaves out again.
  leftOut += before.leftOut;
  Turn now = before;
  now.reach = before.reach.Moved(move, before.clip);
  reach.Join(now.reach);
  now.toClip = toClip;
  now.firstVertex = std::uint32_t(mark.vertices);
  now.endVertex = std::uint32_t(vertices.size());
  now.firstIndex = std::uint32_t(mark.indices);
  now.endIndex = std::uint32_t(indices.size());
  turns.push_back(now);
  return true;
}

bool DrawList::ShowsAllIn(const Mark& mark, const Rect& clip) const {
  // Shapes as painters make them, each a fan of triangles around its first vertex after the last shape's, are told
  // apart, so that one across an edge of the clip, which painting keeps, is kept.
  auto next = std::uint32_t(mark.vertices);
  for (std::size_t at = mark.indices; at < indices.size();) {
    const std::uint32_t first = indices[at];
    if (first != next) break;
    std::uint32_t last = first + 1;
    while (at + 2 < indices.size() && indices[at] == first && indices[at + 1] == last && indices[at + 2] == last + 1) {
      ++last;
      at += 3;
    }
    if (last == first + 1) break;
    if (SeenIn(std::span(vertices).subspan(first, last - first + 1), clip) != Seen::Inside) return false;
    next = last + 1;
  }
  if (next == vertices.size()) return true;
  // Otherwise, where each corner lies inside the clip, so do the shapes, and painting them again leaves none out.
  return std::ranges::all_of(std::span(vertices).subspan(mark.vertices), [&](const Vertex& vertex) {
    return SeenIn({&vertex, 1}, clip) == Seen::Inside;
  });
}

void DrawList::AddAgain() {
  if (again.endIndex == again.firstIndex && again.endVertex == again.firstVertex) return;
  vertices.insert(vertices.end(), verticesBefore.begin() + again.firstVertex, verticesBefore.begin() + again.endVertex);
  const std::uint32_t move = again.toVertex - again.firstVertex;
  // Batches are joined as painting joins them: a stretch that shares the last one's state goes on in it.
  auto batch = std::ranges::upper_bound(batchesBefore, again.firstIndex, {}, &Batch::firstIndex);
  if (batch != batchesBefore.begin()) --batch;
  for (; batch != batchesBefore.end() && batch->firstIndex < again.endIndex; ++batch) {
    const std::uint32_t first = std::max(batch->firstIndex, again.firstIndex);
    const std::uint32_t end = std::min(batch->firstIndex + batch->indexCount, again.endIndex);
    if (end <= first) continue;
    if (batches.empty() || batches.back().state != batch->state) {
      batches.push_back({batch->state, std::uint32_t(indices.size())});
      // Whole, it is a copy while nothing joins it.
      if (first == batch->firstIndex && end == batch->firstIndex + batch->indexCount) {
        origins.resize(batches.size() - 1, kNotCopied);
        origins.push_back(std::uint32_t(batch - batchesBefore.begin()));
      }
    }
    AddIndices(std::span(indicesBefore).subspan(first, end - first), move);
    batches.back().indexCount += end - first;
  }
  again = {};
}

PaintSetting PaintSetting::Of(const Painter& painter) {
  // The rest of a batch's state comes from the list as the triangles join it.
  return {painter.ToClip(), painter.Alpha(), painter.List().current.clip, painter.List().current.pass};
}

void DrawList::CopySince(const Mark& mark, ListPiece& piece) const {
  piece.vertices.assign(vertices.begin() + std::ptrdiff_t(mark.vertices), vertices.end());
  piece.indices.assign(indices.begin() + std::ptrdiff_t(mark.indices), indices.end());
  for (std::uint32_t& index : piece.indices) index -= std::uint32_t(mark.vertices);
  piece.runs.clear();
  // The batch that was last at the mark may have grown since.
  for (std::size_t batch = mark.batches > 0 ? mark.batches - 1 : 0; batch < batches.size(); ++batch) {
    const Batch& each = batches[batch];
    const std::size_t first = std::max<std::size_t>(each.firstIndex, mark.indices);
    const std::size_t end = each.firstIndex + each.indexCount;
    if (end > first) piece.runs.push_back({each.state.texture, each.state.pass, std::uint32_t(end - first)});
  }
  piece.whole = false;
  piece.shapes.clear();
  if (!FindShapes(piece.indices, piece.vertices.size(), piece.shapes)) piece.shapes.clear();
}

std::uint32_t DrawList::CopiedFrom(std::size_t batch) const {
  if (batch >= origins.size() || origins[batch] == kNotCopied) return kNotCopied;
  const Batch& before = batchesBefore[origins[batch]];
  return before.indexCount == batches[batch].indexCount && before.state == batches[batch].state ? origins[batch]
                                                                                                : kNotCopied;
}

bool DrawList::ShapedAsBefore(std::size_t batch, std::size_t before) const {
  if (serialBefore == 0 || batch >= batches.size() || before >= batchesBefore.size()) return false;
  const Batch& now = batches[batch];
  const Batch& was = batchesBefore[before];
  if (now.state != was.state || now.indexCount != was.indexCount) return false;
  if (now.indexCount == 0) return true;
  // Where the indices are those before but for a shift, each vertex that they read is compared once with its own
  // before, which costs far less than following each index; a vertex between them that they skip is compared too.
  const std::uint32_t* const at = indices.data() + now.firstIndex;
  const std::uint32_t* const atBefore = indicesBefore.data() + was.firstIndex;
  // Where they lie and what they show, which come before the colour.
  constexpr std::size_t kShapeBytes = offsetof(Vertex, color);
  static_assert(kShapeBytes == sizeof(glm::vec4) + sizeof(Vec2));
  // Most that differ differ in every vertex, as one moved or turned does: the first tells at once.
  if (at[0] >= vertices.size() || atBefore[0] >= verticesBefore.size() ||
      std::memcmp(&vertices[at[0]], &verticesBefore[atBefore[0]], kShapeBytes) != 0) {
    return false;
  }
  const std::uint32_t shift = at[0] - atBefore[0];
  std::uint32_t low = at[0], high = at[0];
  for (std::uint32_t each = 0; each < now.indexCount; ++each) {
    if (at[each] - atBefore[each] != shift) return false;
    low = std::min(low, at[each]);
    high = std::max(high, at[each]);
  }
  if (high >= vertices.size() || low - shift > high - shift || high - shift >= verticesBefore.size()) return false;
  for (std::uint32_t vertex = low; vertex <= high; ++vertex) {
    if (std::memcmp(&vertices[vertex], &verticesBefore[vertex - shift], kShapeBytes) != 0) return false;
  }
  return true;
}

void DrawList::TakeBack(const Mark& mark) {
  if (origins.size() > mark.batches) origins.resize(mark.batches);
  vertices.resize(mark.vertices);
  indices.resize(mark.indices);
  batches.resize(mark.batches);
  if (!batches.empty()) batches.back().indexCount = std::uint32_t(mark.indices - batches.back().firstIndex);
}

void DrawList::Append(const ListPiece& piece) {
  const auto firstVertex = std::uint32_t(vertices.size());
  vertices.insert(vertices.end(), piece.vertices.begin(), piece.vertices.end());
  AppendIndices(piece, firstVertex);
}

bool DrawList::AppendMoved(const ListPiece& piece, const PaintSetting& from, const PaintSetting& to,
                           const SizeRange& sizes, bool holdsAll) {
  if (from.alpha != to.alpha || from.pass != to.pass) return false;
  const glm::mat4& a = from.toClip;
  const glm::mat4& b = to.toClip;
  if (from.clip != to.clip) {
    // A shape that painting left out could show under the new clip, and a vertex mapped from where it was painted
    // rounds otherwise than one made afresh, which a clip's edge can tell apart: each is made from its point.
    if (piece.shapes.empty() || piece.points.size() != piece.vertices.size() || !(piece.whole || holdsAll)) {
      return false;
    }
    if (a != b) {
      // Whether it would be painted as it was there, as below; and not from a painting squashed flat.
      const std::optional<glm::mat4> map = MapBetween(a, b);
      if (!map || !KeepsItsChoice(sizes, *map, a, b)) return false;
    }
    return AppendShapes(piece, Placing{.toClip = &b, .points = piece.points.data()}, to.clip, holdsAll);
  }
  // Every vertex was made from a point with a w of 1, so a change of the last column alone adds the same to each.
  if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) return AppendShapes(piece, Placing{b[3] - a[3]}, to.clip, holdsAll);
  // Scaled or turned too, as a panel that grows: each vertex is `a` times its point, so `b` times a's inverse puts it
  // where painting it with `b` would. The pieces kept are painted alike at any size: a text keeps its letters only for
  // letters of the same size; a picture that chose by its size whether it is painted in cells, only while the scale
  // keeps that choice, which without a perspective grows every area alike.
  const std::optional<glm::mat4> map = MapBetween(a, b);
  if (!map || !KeepsItsChoice(sizes, *map, a, b)) return false;
  return AppendShapes(piece, Placing{glm::vec4(0), &*map}, to.clip, holdsAll);
}

bool DrawList::AppendFaded(const ListPiece& piece, float alpha) {
  if (current.pass != Pass::Color || piece.shapes.empty() || piece.colors.size() != piece.shapes.size()) return false;
  // Painting kept only the shapes that showed inside this very clip, where they still lie: while fading leaves none too
  // faint, all are taken at once and coloured anew shape by shape, as under a fade of a whole page or pop-up.
  if (!piece.whole && AppendRecoloured(piece, alpha)) return true;
  // Left where they were painted, the shapes are left out beyond the clip by the painter's own test.
  return AppendShapes(piece, Placing{}, current.clip, /*holdsAll=*/false, alpha);
}

bool DrawList::AppendRecoloured(const ListPiece& piece, float alpha) {
  shapeColorsFaded.clear();
  for (const ListPiece::ShapeColor& each : piece.colors) {
    const std::optional<Color> color = FadedColor(each.color, alpha, each.additive);
    if (!color) return false;
    shapeColorsFaded.push_back(*color);
  }
  const auto firstVertex = std::uint32_t(vertices.size());
  vertices.insert(vertices.end(), piece.vertices.begin(), piece.vertices.end());
  auto vertex = vertices.begin() + firstVertex;
  for (std::size_t each = 0; each < piece.shapes.size(); ++each) {
    for (const auto end = vertex + piece.shapes[each]; vertex != end; ++vertex) vertex->color = shapeColorsFaded[each];
  }
  AppendIndices(piece, firstVertex);
  return true;
}

bool DrawList::AppendShapes(const ListPiece& piece, const Placing& placing, const Rect& clip, bool holdsAll,
                            std::optional<float> fadedTo) {
  const auto firstVertex = std::uint32_t(vertices.size());
  const bool unmoved = !placing.map && !placing.toClip && placing.move == glm::vec4(0);
  // Made as a painter makes them, or left where it made them, the shapes are told in or out by the painter's own test.
  const bool exact = unmoved || placing.toClip;
  if (piece.shapes.empty()) {
    if (piece.whole) return piece.vertices.empty();
    // Shapes that are not known apart are added where all of them lie inside the clip.
    for (std::size_t at = 0; at < piece.vertices.size(); ++at) {
      vertices.push_back(piece.vertices[at]);
      placing.Place(vertices.back().position, at);
      if (SeenIn({&vertices.back(), 1}, clip) != Seen::Inside) {
        vertices.resize(firstVertex);
        return false;
      }
    }
    AppendIndices(piece, firstVertex);
    return true;
  }
  // Each shape's triangles lie in one run, so the runs are taken up shape by shape; a batch is begun only for a shape
  // that is added, as a painter begins one.
  const Mark mark = Here();
  const LeftOutReach reachBefore = reach;
  std::uint64_t shapesLeftOut = 0;
  auto run = piece.runs.begin();
  std::uint32_t runLeft = run == piece.runs.end() ? 0 : run->indexCount;
  std::uint32_t first = 0;
  std::uint64_t faintShapes = 0;
  for (std::size_t each = 0; each < piece.shapes.size(); ++each) {
    const std::uint32_t count = piece.shapes[each];
    while (runLeft == 0 && run != piece.runs.end() && ++run != piece.runs.end()) runLeft = run->indexCount;
    const std::uint32_t triangles = count - 2;
    if (run == piece.runs.end() || runLeft < 3 * triangles) {
      TakeBack(mark);
      reach = reachBefore;
      return false;
    }
    runLeft -= 3 * triangles;
    // Too faint, it is left out before it is placed, as a painter leaves it out.
    std::optional<Color> color;
    if (fadedTo) {
      color = FadedColor(piece.colors[each].color, *fadedTo, piece.colors[each].additive);
      if (!color) {
        first += count;
        ++faintShapes;
        continue;
      }
    }
    const auto at = std::uint32_t(vertices.size());
    for (std::uint32_t corner = 0; corner < count; ++corner) {
      vertices.push_back(piece.vertices[first + corner]);
      placing.Place(vertices.back().position, first + corner);
      if (color) vertices.back().color = *color;
    }
    first += count;
    const std::span<const Vertex> shape(vertices.begin() + at, count);
    // Where painting it again puts it, the painter's own test tells the same.
    const Seen seen = exact ? (AreOutside(shape, clip) ? Seen::Outside : Seen::Inside) : SeenIn(shape, clip);
    if (seen == Seen::Unsure || (seen == Seen::Outside && !piece.whole && !holdsAll)) {
      TakeBack(mark);
      reach = reachBefore;
      return false;
    }
    if (seen == Seen::Outside) {
      reach.Note(shape, clip);
      vertices.resize(at);
      ++shapesLeftOut;
      continue;
    }
    BatchState state = current;
    state.texture = run->texture;
    state.pass = run->pass;
    if (batches.empty() || batches.back().state != state) batches.push_back({state, std::uint32_t(indices.size())});
    for (std::uint32_t last = at + 2; last < at + count; ++last) indices.insert(indices.end(), {at, last - 1, last});
    batches.back().indexCount += 3 * triangles;
  }
  // One that shows nothing at all might be left out as a whole by painting, as a text is that cannot be seen.
  if (!piece.whole && shapesLeftOut == piece.shapes.size()) {
    TakeBack(mark);
    reach = reachBefore;
    return false;
  }
  leftOut += shapesLeftOut;
  faint += faintShapes;
  return true;
}

void DrawList::AppendIndices(const ListPiece& piece, std::uint32_t firstVertex) {
  auto index = piece.indices.begin();
  for (const ListPiece::Run& run : piece.runs) {
    BatchState state = current;
    state.texture = run.texture;
    state.pass = run.pass;
    if (batches.empty() || batches.back().state != state) batches.push_back({state, std::uint32_t(indices.size())});
    AddIndices(std::span(index, run.indexCount), firstVertex);
    index += run.indexCount;
    batches.back().indexCount += run.indexCount;
  }
}

void DrawList::AddIndices(std::span<const std::uint32_t> from, std::uint32_t move) {
  // Copied at once and then moved, which costs far less than adding them one by one.
  const std::size_t first = indices.size();
  indices.insert(indices.end(), from.begin(), from.end());
  for (auto index = indices.begin() + std::ptrdiff_t(first); index != indices.end(); ++index) *index += move;
}

}  // namespace host
