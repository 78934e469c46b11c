// A bundle of spark, drop and leaf sold together.
#pragma once

#include "framework/view_kit.h"

class ShopRewards;

/// It keeps the bundle that it was built with.
class PShopParticleNew final : public AMPrefab<PShopParticleNew> {
 public:
  using AMPrefab::AMPrefab;

  /// `index` is its place in the particle section, which the server is told.
  PShopParticleNew& SetSharedData(Ref<ShopRewards> bundle, int place);

  const Ref<MButton>& Background() const { return background; }

 private:
  void RenderPipeline() override;

  Ref<MButton> background;
  Ref<MText> count;
  Ref<MText> price;
  Ref<ShopRewards> shopRewards;
  int index = 0;
};
