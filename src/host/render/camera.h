// The eye on the world.
#pragma once

#include <glm/mat4x4.hpp>

#include "host/core/math.h"
#include "host/render/screen.h"
#include "host/scene/component.h"

namespace host {

/// Looks along +z from its node's position, over all of the screen. With no active camera, only overlay canvases are
/// seen and touched.
class Camera final : public Component {
 public:
  /// The camera that became active last, or null.
  static Camera* Main();

  bool IsOrthographic() const { return orthographic; }
  void SetOrthographic(bool value) { orthographic = value; }
  /// Half the height of the orthographic view.
  float OrthographicSize() const { return orthographicSize; }
  void SetOrthographicSize(float value) { orthographicSize = value; }
  /// The height of the perspective view, in degrees.
  float FieldOfView() const { return fieldOfView; }
  void SetFieldOfView(float degrees);
  float FarClip() const { return farClip; }
  void SetFarClip(float value) { farClip = value; }
  /// What shows where nothing is drawn.
  Color Background() const { return background; }
  void SetBackground(Color value) { background = value; }

  /// The shape of the view on a screen of that shape; the orthographic size, or the field of view, gives its height. On
  /// a screen of another shape it is fitted as an overlay's reference is (`screen::MatchScale`).
  Vec2 ReferenceSize() const { return referenceSize; }
  void SetReferenceSize(Vec2 value);
  /// In the flat view, the world is drawn and touched only in an upright strip this wide about the camera, in world
  /// units; 0 is no strip. So a wide screen shows none of what lies beside the strip, except backdrops, which cover
  /// the screen anyway, and what is laid out on the screen rather than in the world.
  float StripWidth() const { return stripWidth; }
  void SetStripWidth(float value) { stripWidth = value; }
  /// The part of clip space that the world shows in.
  Rect WorldClip() const;

  /// A screen point as 0 to 1 across the screen.
  Vec2 ScreenToViewport(Vec2 point) const;
  Vec2 WorldToScreen(Vec3 point) const;

  /// Whether a point is neither behind the camera nor beyond its far clip.
  bool IsInRange(Vec3 point) const;
  /// From the world to clip space. The offset is added to the camera's position.
  glm::mat4 WorldToClip(Vec3 offset = Vec3(0)) const;

 private:
  void OnActivate() override;
  /// Clip units per unit of the world, in the flat view; per unit at a depth of one, in perspective.
  Vec2 Zoom() const;

  bool orthographic = true;
  float orthographicSize = screen::kDesignSize.y / 2;
  float fieldOfView = 20;
  float farClip = 1000;
  Color background{0, 0, 0, 255};
  Vec2 referenceSize = screen::kDesignSize;
  float stripWidth = 0;
};

}  // namespace host
