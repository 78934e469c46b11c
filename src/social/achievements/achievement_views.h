// The list of the player's achievements, with a claim button on each that is done.
#pragma once

#include <vector>

#include "framework/view_kit.h"

class KAchievement;
class MSVContent;
class PButtonText;

class PAchievement final : public AMPrefab<PAchievement> {
 public:
  using AMPrefab::AMPrefab;

  PAchievement& SetSharedData(const Ref<BaseObject>& shown);
  PAchievement& Update();

  bool CanClaim() const;
  host::Node& ClaimNode() const;

 private:
  void RenderPipeline() override;
  /// On for a completed achievement that has not been claimed, with a claim of its own.
  void SetClaim();

  Ref<MButton> background;
  Ref<MText> name;
  Ref<MText> status;
  Ref<MText> progress;
  Ref<PButtonText> claim;
  Ref<MText> rewardAmount;
  Ref<MImage> rewardIcon;
  Ref<KAchievement> achievement;
};

/// Rows are added, and redrawn from the cache; never removed.
class PAchievemenstInProgress final : public AMPrefab<PAchievemenstInProgress> {
 public:
  using AMPrefab::AMPrefab;

  PAchievemenstInProgress& Add(const Ref<KAchievement>& shown);
  /// Binds each row to the achievement of its index in the cache, where there is one.
  PAchievemenstInProgress& Update();

  const std::vector<Ref<PAchievement>>& Rows() const { return achievements; }

 private:
  void RenderPipeline() override;

  Ref<MSVContent> content;
  std::vector<Ref<PAchievement>> achievements;
};
