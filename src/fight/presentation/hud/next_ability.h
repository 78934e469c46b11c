// The icon over a fighter's head that gives his next ability away.
#pragma once

#include "framework/views/prefab.h"

class Ability;
class MImage;

class PFightNextAbility final : public AMPrefab<PFightNextAbility> {
 public:
  using AMPrefab::AMPrefab;

  PFightNextAbility& SetSharedData(Ref<Ability> next);
  /// Hangs it from the fighter's body.
  PFightNextAbility& BindToPlayer(const Ref<MEntity>& body);
  PFightNextAbility& Update();
  PFightNextAbility& AnimateShow();
  PFightNextAbility& AnimateHide();

 private:
  void RenderPipeline() override;

  Ref<MImage> icon;
  Ref<Ability> ability;
};
