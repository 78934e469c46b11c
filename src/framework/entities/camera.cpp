/*
 * Drives the one shared camera: its projection, its position, the conversion of the pointer into
 * view coordinates, and page swiping. The `FULL` methods are chains of the small setters, and
 * their order counts where a later call replaces a value set by an earlier one. Swiping is passed
 * on to a controller that a framework hook supplies, so `InitSwipe` has to run before the calls
 * that use it unchecked.
 */
#include "framework/entities/camera.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "framework/entities/entity_cache.h"
#include "framework/hooks.h"
#include "host/core/log.h"
#include "host/input/input.h"
#include "host/render/camera.h"
#include "host/render/screen.h"
#include "host/scene/node.h"

namespace {

void SwitchBackKey(bool enabled) {
  // The hook is optional; while it is not set, the request is dropped.
  if (FrameworkHooks::switchBackKey) FrameworkHooks::switchBackKey(enabled);
}

}  // namespace

MCamera::MCamera(host::Node& existing) : MEntityOf(existing), camera(existing.Require<host::Camera>()) {}

void MCamera::Create() {
  if (!main) main = New<MCamera>(MEntity::GetCached(MKey::mCamera)->GetNode());
}

// The inner call sets the depth at the current place, and the final position then replaces all
// three coordinates with 0, -0.48 and -10.
MCamera& MCamera::ToOrthographicFULL() { return ToOrthographicFULLStay().SetPosition(ORTHO_DEFAULT_POS); }

MCamera& MCamera::ToOrthographicFULLStay() {
  return ToOrthographic().TurnGuiLayerOn().SetFarClip(ORTHO_FAR_CLIP).SetZoomStay(ORTHO_DEFAULT_POS.z);
}

MCamera& MCamera::ToPerspectiveFULL() {
  // `ToPerspective` sets the usual 20 degrees, so the fight's 26 must come after it or it would be
  // lost.
  ToPerspective().SetViewAngle(FIGHT_VIEW_ANGLE);
  return TurnGuiLayerOff().SetFarClip(PERSP_FAR_CLIP).SetPosition(PERSP_DEFAULT_POS);
}

MCamera& MCamera::ToOrthographic() {
  camera->SetOrthographic(true);
  // The angle is set for the flat view too, because this also brings the node's scale back to 1
  // after a fight had enlarged it.
  return SetViewAngle(VIEW_ANGLE);
}

MCamera& MCamera::ToPerspective() {
  camera->SetOrthographic(false);
  return SetViewAngle(VIEW_ANGLE);
}

MCamera& MCamera::SetViewAngle(float degrees) {
  camera->SetFieldOfView(degrees);
  // At a given distance, half the view's height grows with the tangent of half the angle, so the
  // ratio of tangents is the enlargement. At 26 degrees it is tan 13° / tan 10°, about 1.31; at 20
  // degrees it is exactly 1. Depth is left unscaled.
  const float enlarged = std::tan(glm::radians(degrees / 2)) / std::tan(glm::radians(VIEW_ANGLE / 2));
  GetNode().SetScale(Vec3(enlarged, enlarged, 1));
  return *this;
}

bool MCamera::IsOrtographic() const { return camera->IsOrthographic(); }

MCamera& MCamera::TurnGuiLayerOn() {
  guiLayerOn = true;
  return *this;
}

MCamera& MCamera::TurnGuiLayerOff() {
  guiLayerOn = false;
  return *this;
}

MCamera& MCamera::SetFarClip(float value) {
  camera->SetFarClip(value);
  return *this;
}

void MCamera::SetSize(float value) { camera->SetOrthographicSize(value); }

MCamera& MCamera::SetZoom(float z) { return SetPosition(Vec2(ORTHO_DEFAULT_POS), z); }

MCamera& MCamera::SetZoomStay(float z) { return SetPosition(GetPosition(), z); }

MCamera& MCamera::SetPosition(Vec3 position) { return SetPosition(position.x, position.y, position.z); }

MCamera& MCamera::SetPosition(float x) {
  // Taken in world space, so that only x changes and the current depth survives.
  const Vec3 kept = GetNode().WorldPosition();
  return SetPosition(x, kept.y, kept.z);
}

MCamera& MCamera::LerpCamPosition(float end, float time) {
  LerpPosition(end, time);
  return *this;
}

Vec3 MCamera::GetCameraPosition() const { return GetNode().Position(); }

float MCamera::BelowTheDesign() {
  if (!main) return 0;
  const host::Camera& camera = main->GetCamera();
  const Vec2 reference = camera.ReferenceSize();
  const Vec2 screen = host::screen::Size();
  // The ratio of the screen's height to the height that the scaled design takes up on it. At 1.2
  // with an orthographic size of 5, the bottom edge lies 5 * 0.2 = 1 unit lower. A ratio below 1
  // would give a negative distance, which the return cuts to 0.
  const float shown = screen.y / (reference.y * host::screen::MatchScale(reference, screen));
  return std::max(0.f, camera.OrthographicSize() * (shown - 1));
}

Vec2 MCamera::GetViewportPoint() const { return camera->ScreenToViewport(host::input::PointerPosition()); }

Vec2 MCamera::GetMousePos() const {
  const Vec2 pointer = host::input::PointerPosition();
  const Vec2 viewport = GetViewportPoint();
  host::Log(fmt::format("REAL MOUSE X: {}", pointer.x));
  host::Log(fmt::format("REAL MOUSE Y: {}", pointer.y));
  host::Log(fmt::format("VIEWPORT X: {}", viewport.x));
  host::Log(fmt::format("VIEWPORT Y: {}", viewport.y));
  // Moves the middle of the screen to 0 and stretches each half to 100: a viewport x of 0.75
  // becomes 50, and 0 becomes -100.
  return (viewport - 0.5f) * 2.f * 100.f;
}

MCamera& MCamera::InitSwipe() {
  if (!FrameworkHooks::attachPageSwiper) throw std::logic_error("No page swiper has been installed");
  swipeController = FrameworkHooks::attachPageSwiper(*this);
  return *this;
}

MCamera& MCamera::EnableSwipe() {
  // The controller may be absent, but the back key is switched either way.
  if (swipeController) swipeController->EnableSwipe();
  SwitchBackKey(true);
  return *this;
}

MCamera& MCamera::DisableSwipe(bool toZero) {
  if (swipeController) swipeController->DisableSwipe(toZero);
  SwitchBackKey(false);
  return *this;
}

MCamera& MCamera::DisableSwipeLeftMain() {
  swipeController->DisableSwipeLeftMain();
  return *this;
}

MCamera& MCamera::DisableSwipeRightMain() {
  swipeController->DisableSwipeRightMain();
  return *this;
}

MCamera& MCamera::EnableSwipesMain() {
  swipeController->EnableSwipesMain();
  return *this;
}

MCamera& MCamera::DisableSwipeCust() {
  swipeController->DisableSwipeCust();
  return *this;
}

MCamera& MCamera::EnableSwipeCust() {
  swipeController->EnableSwipeCust();
  return *this;
}

MCamera& MCamera::DisableShopSwipe() {
  swipeController->DisableShop();
  return *this;
}

MCamera& MCamera::EnableShopSwipe() {
  swipeController->EnableShop();
  return *this;
}

void MCamera::SwipeTo(float position) { swipeController->ForceSwipe(position); }

// Zero and negative values become 1, which leaves the drag length as it is.
void MCamera::SetSwipeResistance(int value) { swipeResistance = std::max(value, 1); }
