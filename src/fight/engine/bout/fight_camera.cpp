/*
 * Eases the main camera toward a target at each fixed step. Follow heads for the fighters'
 * midpoint plus the shake, Centre for x 0, and both take their z from CalculateZoom. The fighters
 * are held weakly, so the camera does not keep them alive, and they must exist for as long as it
 * is moved.
 */
#include "fight/engine/bout/fight_camera.h"

#include <algorithm>

#include "fight/engine/fighter/fighter_controller.h"
#include "framework/entities/camera.h"
#include "framework/views/interfaces.h"
#include "host/core/random.h"
#include "host/scene/frame_time.h"
#include "host/scene/node.h"

namespace {

/// The farthest that the camera goes from the middle of the stage.
constexpr float kTravel = 647;

constexpr float kFinishingZoom = -2700;
constexpr float kShakeZoom = -3200;
constexpr float kNearZoom = -3500;
constexpr float kCounterZoom = -4100;
constexpr float kFarZoom = -4400;
/// Between these two distances the zoom follows the distance.
constexpr float kNearDistance = 636;
constexpr float kFarDistance = 745;
// At a distance of 700 this gives -5.9 * 700 = -4130. At 745 it would reach -4395.5, close to the
// far zoom, so the view barely steps there.
constexpr float kZoomPerDistance = -5.9f;
/// The camera draws back as a fighter goes beyond this x, to keep him in view.
constexpr float kEdgeZoomStart = 640;
constexpr float kEdgeZoomRate = 3.2f;

// A shake of 20 lasts 20 * 0.03 = 0.6 seconds.
constexpr float kSecondsPerShake = 0.03f;

}  // namespace

void FightCamera::Initialze(const Ref<PPlayer>& left, const Ref<PPlayer>& right) {
  boundPrefabs.clear();
  mCamera = MCamera::Main();
  mCamera->GetNode().SmoothFixedMotion();
  playerL = left;
  playerR = right;
  ShakePos = {};
  isInitialzed = true;
}

void FightCamera::CameraShake(float amount) {
  shakeAmount = amount;
  shakeInProgress = true;
  StartRoutine(iShake());
}

Routine FightCamera::iShake() {
  co_await WaitSeconds(shakeAmount * kSecondsPerShake);
  finishingStrike = false;
  shakeInProgress = false;
}

void FightCamera::BindPrefab(const Ref<IMBoundable>& boundable) {
  boundable->ChangeParent(mCamera);
  boundPrefabs.push_back(boundable);
}

void FightCamera::ClearBoundPrefabs() {
  for (const Ref<IMBoundable>& boundable : boundPrefabs) boundable->Unbind();
}

void FightCamera::OnDestroy() {
  ClearBoundPrefabs();
  boundPrefabs.clear();
}

void FightCamera::FixedUpdate() {
  if (!isInitialzed || !Control) return;
  if (ENABLED) {
    Follow();
  } else {
    Centre();
  }
}

void FightCamera::Follow() {
  ShakePos = shakeInProgress ? host::random::InsideUnitCircle() * shakeAmount : Vec2();
  const float step = host::time::Delta();
  const float closingSpeed = playerL->GetRBVelocityWithDirection() + playerR->GetRBVelocityWithDirection();
  const Vec3 from = mCamera->GetCameraPosition();
  // With the fighters still, the rate is 0.75 * 7.5 = 5.625 a second, so a step of 0.02 seconds
  // covers about 11% of the gap. The shake's x is eased with the rest, while its y is set
  // outright.
  const float x = Lerp(from.x, CalculateTranslation() + ShakePos.x, step * (0.003f * closingSpeed + 0.75f * lerp));
  const float z = Lerp(from.z, CalculateZoom(), 0.5f * lerp * step);
  mCamera->SetPosition(Vec3(x, ShakePos.y, z));
}

void FightCamera::Centre() {
  const float rate = lerp * host::time::Delta();
  const Vec3 from = mCamera->GetCameraPosition();
  mCamera->SetPosition(Vec3(Lerp(from.x, 0, rate), 0, Lerp(from.z, CalculateZoom(), rate)));
}

float FightCamera::CalculateTranslation() const {
  return std::clamp((playerL->GetPositionX() + playerR->GetPositionX()) * 0.5f, -kTravel, kTravel);
}

// The first case that holds wins, so a finishing strike's close-up outranks a shake, and both
// outrank the distance.
float FightCamera::CalculateZoom() const {
  if (finishingStrike) return kFinishingZoom;
  if (shakeInProgress) return kShakeZoom;
  if (playerL->Reveal().EnhanceDistance || playerR->Reveal().EnhanceDistance) return kCounterZoom;
  const float distance = playerL->DistanceToOtherPlayer(playerR.Lock());
  if (distance >= kFarDistance || mCamera->GetCameraPosition().z > kTravel) return kFarZoom;

  float zoom = distance <= kNearDistance ? kNearZoom : kZoomPerDistance * distance;
  // A left fighter at -700 adds (-700 + 640) * 3.2 = -192, and a right one at 700 takes off 192,
  // so both edges push the camera back.
  if (playerL->Reveal().DangerZone) zoom += (playerL->GetPositionX() + kEdgeZoomStart) * kEdgeZoomRate;
  if (playerR->Reveal().DangerZone) zoom -= (playerR->GetPositionX() - kEdgeZoomStart) * kEdgeZoomRate;
  return zoom;
}
