// A texture that collects small pictures.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "host/assets/texture.h"

namespace host {

/// Fills row by row. Letters are drawn near the size they were made for, so it has no mipmaps.
class GlyphSheet final : public Texture {
 public:
  GlyphSheet();

  /// Where the picture now is, in texture coordinates; none when there is no room left for it.
  std::optional<Rect> Add(const Pixels& picture);

  Pixels ReadPixels() const override { return pixels; }
  bool NeedsMipmaps() const override { return false; }
  /// New letters come often, and each touches only the row it is put in.
  std::optional<Rows> ReadRowsChangedSince(int revision) const override;

 private:
  Pixels pixels;
  glm::ivec2 next{0};
  int rowHeight = 0;
  /// For each revision, the upper left corner of the picture that made it. Rows fill downwards and each from the left,
  /// so neither its row nor, within a row, its column ever decreases.
  std::vector<glm::ivec2> changedAt{{0, 0}};
};

}  // namespace host
