// The eye on the world.
#pragma once

#include <glm/mat4x4.hpp>

#include "host/core/math.h"
#include "host/render/screen.h"
#include "host/scene/component.h"

namespace host {

/// Looks along +z from its node's position. With no active camera, only overlay canvases are seen and touched.
class Camera final : public Component {
 public:
  /// Vertical, in degrees.
  static constexpr float kFieldOfView = 20;

  /// The camera that became active last, or null.
  static Camera* Main();

  bool IsOrthographic() const { return orthographic; }
  void SetOrthographic(bool value) { orthographic = value; }
  /// Half the height of the orthographic view.
  float OrthographicSize() const { return orthographicSize; }
  void SetOrthographicSize(float value) { orthographicSize = value; }
  float FarClip() const { return farClip; }
  void SetFarClip(float value) { farClip = value; }
  Color Background() const { return background; }
  void SetBackground(Color value) { background = value; }

  /// A screen point as 0 to 1 across the viewport.
  Vec2 ScreenToViewport(Vec2 point) const;
  Vec2 WorldToScreen(Vec3 point) const;

  /// Whether a point is neither behind the camera nor beyond its far clip.
  bool IsInRange(Vec3 point) const;
  /// From the world to clip space. The offset is added to the camera's position.
  glm::mat4 WorldToClip(Vec3 offset = Vec3(0)) const;

 private:
  void OnActivate() override;

  bool orthographic = true;
  float orthographicSize = screen::kDesignSize.y / 2;
  float farClip = 1000;
  Color background{0, 0, 0, 255};
};

}  // namespace host
