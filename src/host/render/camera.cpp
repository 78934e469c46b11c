#include "host/render/camera.h"

#include <glm/ext/matrix_transform.hpp>

#include "host/render/projection.h"
#include "host/scene/node.h"

namespace host {
namespace {

constexpr float kNearClip = 0.3f;

Handle<Camera> mainCamera;

}  // namespace

Camera* Camera::Main() { return mainCamera && mainCamera->IsActiveAndEnabled() ? mainCamera.Get() : nullptr; }

void Camera::OnActivate() { mainCamera = this; }

Vec2 Camera::ScreenToViewport(Vec2 point) const {
  const Rect viewport = screen::Viewport();
  return (point - viewport.min) / viewport.Size();
}

Vec2 Camera::WorldToScreen(Vec3 point) const { return screen::FromClip(Project(WorldToClip(), point)); }

bool Camera::IsInRange(Vec3 point) const {
  const float depth = point.z - GetNode().WorldPosition().z;
  return depth >= (orthographic ? 0 : kNearClip) && depth <= farClip;
}

glm::mat4 Camera::WorldToClip(Vec3 offset) const {
  const Rect viewport = screen::Viewport();
  const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(kFieldOfView / 2));
  const Vec2 zoom = viewport.Size().y / screen::Size() / halfHeight;

  // Drawables are in range or not as a whole, so a card that turns over is not cut off by the camera's plane.
  glm::mat4 projection = glm::scale(glm::mat4(1), Vec3(zoom, 0));
  if (!orthographic) {
    projection[2] = {0, 0, 1, 1};
    projection[3] = {0, 0, -2 * kNearClip, 0};
  }
  const glm::mat4 intoViewport = glm::translate(glm::mat4(1), Vec3(screen::ClipViewport().Center(), 0));
  return intoViewport * glm::translate(projection, -(GetNode().WorldPosition() + offset));
}

}  // namespace host
