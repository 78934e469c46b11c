// A stage whose layers can be exchanged one by one. The fight scenes use `PFightMap`.
#pragma once

#include <string>

#include "framework/views/prefab.h"

class BaseObject;
class MImage;
class Tournament;

class PFightBackground final : public AMPrefab<PFightBackground> {
 public:
  using AMPrefab::AMPrefab;

  /// Takes a `Tournament`.
  PFightBackground& SetSharedData(const Ref<BaseObject>& sharedData);

  PFightBackground& SetForeground(const std::string& sprite);
  PFightBackground& SetFirstPlan(const std::string& sprite);
  PFightBackground& SetSecondPlan(const std::string& sprite);
  PFightBackground& SetThirdPlan(const std::string& sprite);

 private:
  void RenderPipeline() override;

  Ref<Tournament> tournament;
  Ref<MImage> foreground;
  Ref<MImage> firstPlan;
  Ref<MImage> secondPlan;
  Ref<MImage> thirdPlan;
};

/// Holds such a stage, and builds nothing itself.
class PFight final : public AMPrefab<PFight> {
 public:
  using AMPrefab::AMPrefab;

  Ref<PFightBackground> background;

 private:
  void RenderPipeline() override {}
};
