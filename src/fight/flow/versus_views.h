// What the versus screen tells about a fighter.
#pragma once

#include <vector>

#include "framework/view_kit.h"

class Ability;
class FighterBase;
class MSVContent;
class PAbility;

/// The row of a fighter's equipped moves.
class PLoadingActiveAbilities final : public AMPrefab<PLoadingActiveAbilities> {
 public:
  using AMPrefab::AMPrefab;

  PLoadingActiveAbilities& SetSharedData(std::vector<Ref<Ability>> equipped);
  PLoadingActiveAbilities& Populate();
  /// Makes no cards: every fighter has the same number of moves.
  void Update();

 private:
  void RenderPipeline() override;

  Ref<MSVContent> content;
  std::vector<Ref<Ability>> abilities;
  std::vector<Ref<PAbility>> pAbilities;
};

/// The name of a fighter's character, and the level of his block.
class PLoadingFighterInfo final : public AMPrefab<PLoadingFighterInfo> {
 public:
  using AMPrefab::AMPrefab;

  PLoadingFighterInfo& SetSharedData(Ref<FighterBase> shown);
  PLoadingFighterInfo& SetAlignment(Anchor anchor);
  PLoadingFighterInfo& SetInfoPositions(float x);
  void Update();

 private:
  void RenderPipeline() override;

  Ref<FighterBase> fighter;
  Ref<MText> blockLvl;
  Ref<MText> name;
};
