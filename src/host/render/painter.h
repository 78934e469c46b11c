// What a drawable paints with.
#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <optional>
#include <span>

#include "host/assets/material.h"
#include "host/assets/texture.h"

namespace host {

struct DrawList;

/// A corner of a polygon. `uv` runs from (0, 0) at the texture's lower left to (1, 1).
struct Corner {
  Vec3 position;
  Vec2 uv;
};

/// The colour that a shape painted in `color` takes where it is faded to `alpha`, as a painter colours it in a pass of
/// colour; none where that is too faint to be painted at all.
std::optional<Color> FadedColor(Color color, float alpha, bool additive);

/// Positions are in the node's space, and later shapes cover earlier ones. A null texture is plain white. Shapes that
/// are off screen or fully transparent cost next to nothing.
class Painter {
 public:
  Painter(DrawList& list, const glm::mat4& worldToClip, const glm::mat4& localToWorld, float alpha);

  /// These hold for the shapes that follow.
  void SetBlend(Blend value) { blend = value; }
  void SetGrey(bool value) { grey = value; }
  /// Positions are world positions from here on, as those of particles that stay behind their emitter.
  void UseWorldSpace();

  void Quad(const Texture* texture, const Rect& bounds, Color color, const Rect& uv = kWholeTexture);
  /// The corners go lower left, lower right, upper right, upper left, as the texture sees them.
  void Quad(const Texture* texture, const std::array<Vec3, 4>& corners, Color color, const Rect& uv = kWholeTexture);
  /// A fan of triangles around the first corner.
  void Polygon(const Texture* texture, std::span<const Corner> corners, Color color);

  /// Whether any of a rectangle can be on screen; what a drawable then leaves out is counted as left out as a whole.
  bool CanSee(const Rect& bounds) const;
  /// How many pixels of the picture being drawn one unit covers at the node's origin.
  float PixelsPerUnit() const;

  /// What the shapes are painted with and into, for a drawable that keeps what it painted.
  DrawList& List() const { return list; }
  const glm::mat4& ToClip() const { return toClip; }
  float Alpha() const { return alpha; }

 private:
  DrawList& list;
  glm::mat4 worldToClip;
  glm::mat4 toClip;
  float alpha;
  Blend blend = Blend::Normal;
  bool grey = false;
};

}  // namespace host
