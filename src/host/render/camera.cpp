/*
 * Turns places in the world into clip space and screen points for the camera that became active
 * last. Zoom fits the view to the screen's current shape, and both the matrix and the strip's clip
 * are built from it, so they agree.
 */
#include "host/render/camera.h"

#include <glm/ext/matrix_transform.hpp>
#include <stdexcept>

#include "host/render/projection.h"
#include "host/scene/node.h"

namespace host {
namespace {

constexpr float kNearClip = 0.3f;

Handle<Camera> mainCamera;

}  // namespace

// When that camera is turned off, no earlier one takes its place: this gives null until a camera
// activates.
Camera* Camera::Main() { return mainCamera && mainCamera->IsActiveAndEnabled() ? mainCamera.Get() : nullptr; }

void Camera::OnActivate() { mainCamera = this; }

void Camera::SetReferenceSize(Vec2 value) {
  // Put as a negation so that NaN is refused too.
  if (!(value.x > 0 && value.y > 0)) throw std::invalid_argument("A camera's reference needs a width and a height");
  referenceSize = value;
}

void Camera::SetFieldOfView(float degrees) {
  if (!(degrees > 0 && degrees < 180)) throw std::invalid_argument("A camera's field of view lies between 0 and 180");
  fieldOfView = degrees;
}

Rect Camera::WorldClip() const {
  if (!orthographic || stripWidth <= 0) return kAllOfClipSpace;
  const float halfWidth = stripWidth / 2 * Zoom().x;
  return Intersection(kAllOfClipSpace, {{-halfWidth, -1}, {halfWidth, 1}});
}

Vec2 Camera::ScreenToViewport(Vec2 point) const { return point / screen::Size(); }

Vec2 Camera::WorldToScreen(Vec3 point) const { return screen::FromClip(Project(WorldToClip(), point)); }

bool Camera::IsInRange(Vec3 point) const {
  const float depth = point.z - GetNode().WorldPosition().z;
  return depth >= (orthographic ? 0 : kNearClip) && depth <= farClip;
}

Vec2 Camera::Zoom() const {
  const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView / 2));
  const float referenceHeight = referenceSize.y * screen::MatchScale(referenceSize, screen::Size());
  // With a fitted height of 1000 on a 2000 by 1000 screen and a half height of 5, this gives 0.1
  // across and 0.2 up.
  return referenceHeight / screen::Size() / halfHeight;
}

glm::mat4 Camera::WorldToClip(Vec3 offset) const {
  const Vec2 zoom = Zoom();

  // Drawables are in range or not as a whole, so a card that turns over is not cut off by the camera's plane.
  glm::mat4 projection = glm::scale(glm::mat4(1), Vec3(zoom, 0));
  if (!orthographic) {
    // Makes w the depth z, and z/w = 1 - 0.6/z: -1 at the near clip, nearing 1 far away.
    projection[2] = {0, 0, 1, 1};
    projection[3] = {0, 0, -2 * kNearClip, 0};
  }
  return glm::translate(projection, -(GetNode().WorldPosition() + offset));
}

}  // namespace host
