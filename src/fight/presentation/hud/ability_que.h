// The ring of the player's four abilities.
#pragma once

#include <vector>

#include "framework/views/prefab.h"

class Ability;
class MAnimation;
class MImage;
class MText;

/// The next ability is at the bottom; the ring turns by a quarter after each one that is used.
class PAbilityQue final : public AMPrefab<PAbilityQue> {
 public:
  using AMPrefab::AMPrefab;

  PAbilityQue& SetSharedData(std::vector<Ref<Ability>> activeAbilities);
  /// Sets the rendered icons around the ring.
  PAbilityQue& SetAbilities();
  PAbilityQue& Rotate();
  /// Shows the bound abilities, from the first again.
  PAbilityQue& Update();

  /// Call it for the positions in order. The two below throw for one that it was not called for.
  PAbilityQue& AddScaleAnimations(float minScale, int position);
  PAbilityQue& ScaleDown(int position);
  PAbilityQue& ScaleUp(int position);

 private:
  void RenderPipeline() override;
  MAnimation& ScaleAnimationOf(int position) const;

  Ref<MImage> circle;
  std::vector<Ref<MImage>> pAbilities;
  std::vector<Ref<MText>> levels;
  /// The position of the next ability.
  int i = 0;
  Ref<MAnimation> circleAnimation;
  std::vector<Ref<Ability>> abilities;
  std::vector<Ref<MAnimation>> mAnimations;
};
