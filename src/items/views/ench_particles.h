// The turning ring on the large ability card.
#pragma once

#include "framework/views/prefab.h"

class Ability;
class MImage;
class MParticle;

/// It carries a particle for each element in which the player can pay for the next level.
class PAbilityEnchParticles final : public AMPrefab<PAbilityEnchParticles> {
 public:
  using AMPrefab::AMPrefab;

  /// Has the files of its three effects read on a thread, ahead of the first rendering.
  static void ReadEffectsAhead();

  PAbilityEnchParticles& SetSharedData(Ref<Ability> value);
  PAbilityEnchParticles& DecideParticle();
  PAbilityEnchParticles& Update() { return DecideParticle(); }
  PAbilityEnchParticles& ForceDisable();
  /// The picture that stands in the gem's place until the ability has an element.
  PAbilityEnchParticles& HideBg();
  PAbilityEnchParticles& ShowBg();

 private:
  void RenderPipeline() override;

  Ref<Ability> ability;
  Ref<MImage> bg;
  Ref<MParticle> fire;
  Ref<MParticle> wind;
  Ref<MParticle> water;
};
