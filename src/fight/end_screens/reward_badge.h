// A reward as its icon with the amount written on it.
#pragma once

#include "framework/views/prefab.h"
#include "host/scene/routine.h"

class BaseObject;
class PTextWithBG;
class Reward;

/// It flips over when its reward changes. No screen places it at present.
class PWSReward final : public AMPrefab<PWSReward> {
 public:
  using AMPrefab::AMPrefab;

  /// Takes a `Reward`.
  PWSReward& SetSharedData(const Ref<BaseObject>& sharedData);
  using AMPrefab::Show;
  /// Pops in after that delay.
  PWSReward& Show(float seconds);

  /// Only for particles. The player's balance follows.
  PWSReward& IncreaseCount(int byMultiply);
  /// Only in place of a chest.
  PWSReward& SwapChest(Ref<Reward> upgraded);

 private:
  void RenderPipeline() override;
  Routine iShow(float seconds);
  Routine iFlipToCount();
  Routine iFlipToChest();

  Ref<PTextWithBG> rewardText;
  Ref<Reward> reward;
};
