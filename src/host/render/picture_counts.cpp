#include "host/render/picture_counts.h"

#include <array>
#include <glm/geometric.hpp>

namespace host {
namespace {

/// Nearer than this to the eye counts as behind it.
constexpr float kNearest = 1e-5f;

using Polygon = std::vector<glm::vec4>;

/// Keeps the part of a polygon where `distance` is not negative.
template <class Distance>
void Cut(Polygon& polygon, Polygon& spare, Distance distance) {
  spare.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const glm::vec4& from = polygon[i];
    const glm::vec4& to = polygon[(i + 1) % polygon.size()];
    const float a = distance(from), b = distance(to);
    if (a >= 0) spare.push_back(from);
    if ((a >= 0) != (b >= 0)) spare.push_back(from + (to - from) * (a / (a - b)));
  }
  std::swap(polygon, spare);
}

/// The pixels of a picture of `pictureSize` that a batch's triangles cover within its clip.
double PixelsCovered(const DrawList& list, const Batch& batch, Vec2 pictureSize) {
  const Rect& clip = batch.state.clip;
  if (clip.Size().x <= 0 || clip.Size().y <= 0) return 0;
  Polygon polygon, spare;
  double twiceArea = 0;
  for (std::uint32_t first = batch.firstIndex; first + 3 <= batch.firstIndex + batch.indexCount; first += 3) {
    polygon.clear();
    for (std::uint32_t corner = 0; corner < 3; ++corner) {
      polygon.push_back(list.vertices[list.indices[first + corner]].position);
    }
    // In homogeneous coordinates, so that a corner behind the eye is cut off as the renderer does.
    Cut(polygon, spare, [](const glm::vec4& at) { return at.w - kNearest; });
    Cut(polygon, spare, [&](const glm::vec4& at) { return at.x - clip.min.x * at.w; });
    Cut(polygon, spare, [&](const glm::vec4& at) { return clip.max.x * at.w - at.x; });
    Cut(polygon, spare, [&](const glm::vec4& at) { return at.y - clip.min.y * at.w; });
    Cut(polygon, spare, [&](const glm::vec4& at) { return clip.max.y * at.w - at.y; });
    if (polygon.size() < 3) continue;
    double area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const glm::vec4& a = polygon[i];
      const glm::vec4& b = polygon[(i + 1) % polygon.size()];
      area += double(a.x / a.w) * double(b.y / b.w) - double(b.x / b.w) * double(a.y / a.w);
    }
    twiceArea += std::abs(area);
  }
  // Clip space is 2 wide and 2 high.
  return twiceArea / 2 * double(pictureSize.x) * double(pictureSize.y) / 4;
}

}  // namespace

double PictureCounts::Pixels(const DrawList& list) const {
  double pixels = 0;
  for (const Batch& batch : drawn) pixels += PixelsCovered(list, batch, list.pictureSize);
  return pixels;
}

}  // namespace host
