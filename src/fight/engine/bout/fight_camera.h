// Moves the main camera during a bout.
#pragma once

#include <vector>

#include "host/core/math.h"
#include "host/scene/behaviour.h"

class IMBoundable;
class MCamera;
class PPlayer;

/// It follows the middle of the two fighters, zooms by what they are doing and shakes on heavy hits. The camera's z is
/// negative, and the lower it is the more of the stage shows.
class FightCamera final : public host::Behaviour {
 public:
  /// Whether it follows the fighters or goes back to the middle of the stage. It lasts from fight to fight.
  static inline bool ENABLED = false;

  void Initialze(const Ref<PPlayer>& left, const Ref<PPlayer>& right);

  void EnableCamera() { Control = true; }
  void DisableCamera() { Control = false; }
  /// A stronger shake also lasts longer. Its end is the end of a finishing strike's close-up too.
  void CameraShake(float amount);
  void SetFinishingStrike(bool value) { finishingStrike = value; }

  /// Moves a view under the camera, so that it stays on screen.
  void BindPrefab(const Ref<IMBoundable>& boundable);
  void ClearBoundPrefabs();

  /// The x and the z that the camera is heading for.
  float CalculateTranslation() const;
  float CalculateZoom() const;

  /// Without it the camera is not moved at all.
  bool Control = false;

 private:
  /// The base rate of following.
  static constexpr float lerp = 7.5f;

  void FixedUpdate() override;
  void OnDestroy() override;
  void Follow();
  void Centre();
  Routine iShake();

  bool isInitialzed = false;
  float shakeAmount = 0;
  bool shakeInProgress = false;
  bool finishingStrike = false;
  Ref<MCamera> mCamera;
  WeakRef<PPlayer> playerL;
  WeakRef<PPlayer> playerR;
  Vec2 ShakePos{};
  std::vector<Ref<IMBoundable>> boundPrefabs;
};
