#include "host/render/draw_list.h"

#include <algorithm>

#include "host/core/log.h"
#include "host/render/drawable.h"
#include "host/render/layers.h"
#include "host/render/painter.h"
#include "host/render/projection.h"

namespace host {
namespace {

void Paint(DrawList& list, const Layer& layer, const LayerItem& item, Pass pass) {
  const bool fadedOut = pass == Pass::Color && item.alpha == 0;
  if (fadedOut || !Overlap(item.clip, kAllOfClipSpace)) return;
  list.current.pass = pass;
  list.current.clip = item.clip;
  Painter painter(list, WorldToClipOf(layer, item), item.localToWorld, item.alpha);
  Guarded("Drawing", [&] { item.drawable->Draw(painter); });
}

}  // namespace

void DrawList::Build(Vec2 pixels) {
  pictureSize = pixels;
  vertices.clear();
  indices.clear();
  batches.clear();
  CollectLayers(layers, /*forPicture=*/true);
  for (const Layer& layer : layers) {
    for (const LayerItem& item : layer.items) {
      switch (item.turn) {
        case LayerItem::Turn::Draw:
          Paint(*this, layer, item, Pass::Color);
          break;
        case LayerItem::Turn::BeginMask:
          Paint(*this, layer, item, Pass::BeginMask);
          ++current.maskDepth;
          break;
        case LayerItem::Turn::EndMask:
          Paint(*this, layer, item, Pass::EndMask);
          --current.maskDepth;
          break;
      }
    }
  }
}

PaintSetting PaintSetting::Of(const Painter& painter) {
  // The rest of a batch's state comes from the list as the triangles join it.
  return {painter.ToClip(), painter.Alpha(), painter.List().current.clip, painter.List().current.pass};
}

void DrawList::CopySince(const Mark& mark, ListPiece& piece) const {
  piece.vertices.assign(vertices.begin() + std::ptrdiff_t(mark.vertices), vertices.end());
  piece.indices.clear();
  for (std::size_t at = mark.indices; at < indices.size(); ++at) piece.indices.push_back(indices[at] - mark.vertices);
  piece.runs.clear();
  // The batch that was last at the mark may have grown since.
  for (std::size_t batch = mark.batches > 0 ? mark.batches - 1 : 0; batch < batches.size(); ++batch) {
    const Batch& each = batches[batch];
    const std::size_t first = std::max<std::size_t>(each.firstIndex, mark.indices);
    const std::size_t end = each.firstIndex + each.indexCount;
    if (end > first) piece.runs.push_back({each.state.texture, each.state.pass, std::uint32_t(end - first)});
  }
}

void DrawList::Append(const ListPiece& piece) {
  const auto firstVertex = std::uint32_t(vertices.size());
  vertices.insert(vertices.end(), piece.vertices.begin(), piece.vertices.end());
  AppendIndices(piece, firstVertex);
}

bool DrawList::AppendMoved(const ListPiece& piece, const PaintSetting& from, const PaintSetting& to) {
  if (from.alpha != to.alpha || from.clip != to.clip || from.pass != to.pass) return false;
  const auto affine = [](const glm::mat4& m) { return m[0][3] == 0 && m[1][3] == 0 && m[2][3] == 0 && m[3][3] == 1; };
  const glm::mat4& a = from.toClip;
  const glm::mat4& b = to.toClip;
  if (!affine(a) || !affine(b) || a[0] != b[0] || a[1] != b[1] || a[2] != b[2]) return false;
  // Every vertex was made with a w of 1, so the move is the same in clip space and on the screen.
  const glm::vec4 move(Vec3(b[3] - a[3]), 0);
  const Rect& clip = to.clip;
  const auto firstVertex = std::uint32_t(vertices.size());
  for (const Vertex& vertex : piece.vertices) {
    Vertex moved = vertex;
    moved.position += move;
    const glm::vec4& at = moved.position;
    if (!(at.x > clip.min.x && at.x < clip.max.x && at.y > clip.min.y && at.y < clip.max.y)) {
      vertices.resize(firstVertex);
      return false;
    }
    vertices.push_back(moved);
  }
  AppendIndices(piece, firstVertex);
  return true;
}

void DrawList::AppendIndices(const ListPiece& piece, std::uint32_t firstVertex) {
  auto index = piece.indices.begin();
  for (const ListPiece::Run& run : piece.runs) {
    BatchState state = current;
    state.texture = run.texture;
    state.pass = run.pass;
    if (batches.empty() || batches.back().state != state) batches.push_back({state, std::uint32_t(indices.size())});
    for (const auto end = index + run.indexCount; index != end; ++index) indices.push_back(*index + firstVertex);
    batches.back().indexCount += run.indexCount;
  }
}

}  // namespace host
