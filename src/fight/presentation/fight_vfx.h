// The banners of a bout.
#pragma once

#include <vector>

#include "framework/views/prefab.h"
#include "host/assets/texture.h"

class FightCamera;
class MParticle;
class Tournament;

class PFightVFX final : public AMPrefab<PFightVFX> {
 public:
  using AMPrefab::AMPrefab;

  /// Has the files of the banners read ahead.
  static void ReadEffectsAhead();
  /// Has the pictures of the banners that a bout of this tournament may show preloaded.
  PFightVFX& PreloadFor(const Tournament& tournament);
  /// Those of all the banners.
  std::vector<Ref<const host::Texture>> Pictures() const;
  /// Keeps the banners in view.
  PFightVFX& BindParticlesToCamera(FightCamera& camera);

  /// Announces a boss round from 1 to 3, a golden point for -1, and otherwise counts 3, 2, 1.
  PFightVFX& PlayStartCountdown(int round);
  PFightVFX& PlayGoldenPoint();
  PFightVFX& PlayDomination();
  PFightVFX& PlayTimesUp();
  /// It takes the place of the two above.
  PFightVFX& PlayChallengeFailed();

 private:
  void RenderPipeline() override;

  Ref<MParticle> startCountdown;
  Ref<MParticle> goldenPoint;
  Ref<MParticle> roundOne;
  Ref<MParticle> roundTwo;
  Ref<MParticle> roundThree;
  Ref<MParticle> domination;
  Ref<MParticle> timesUp;
  Ref<MParticle> challengeFailed;
};
