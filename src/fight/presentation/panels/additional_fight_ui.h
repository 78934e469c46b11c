// The base of the panels that some kinds of tournament add to the head-up display.
#pragma once

#include "framework/views/prefab.h"

class Tournament;

class APAdditionalFightUI : public AMPrefab<APAdditionalFightUI> {
 public:
  explicit APAdditionalFightUI(Ref<MEntity> root) : AMPrefab(std::move(root)) {}

  /// Back to how a match begins.
  virtual void Reset() = 0;
  /// Catches up with the fight.
  virtual void Update() = 0;
  /// Throws for a tournament of another kind.
  virtual APAdditionalFightUI& SetSharedData(const Ref<Tournament>& sharedData) = 0;

 protected:
  void RenderPipeline() override {}
};
