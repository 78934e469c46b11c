// The two arrangements of an end screen's rewards. Both stay empty until they are populated.
#pragma once

#include <vector>

#include "chests/model/reward.h"
#include "framework/views/prefab.h"
#include "host/scene/routine.h"
#include "shop/model/elixir_updatable.h"

class MSVContent;
class PWSParticle;
class PWSRewardNew;

/// The prize of a finished level. Only chests, particles and keys get a tile.
class PWSMainRewards final : public AMPrefab<PWSMainRewards> {
 public:
  using AMPrefab::AMPrefab;

  PWSMainRewards& SetSharedData(RewardList value) { return After(rewards = std::move(value)); }
  PWSMainRewards& Populate();

 private:
  void RenderPipeline() override;
  void FitFullRow();

  RewardList rewards;
  std::vector<Ref<PWSRewardNew>> pMainRewards;
  Ref<MSVContent> content;
};

/// A row of particles that pop in one after another, and then offer to be doubled.
class PWSParticleRewards final : public AMPrefab<PWSParticleRewards>, public IMElixirUpdatable {
 public:
  using AMPrefab::AMPrefab;

  PWSParticleRewards& SetSharedData(RewardList value) { return After(rewards = std::move(value)); }
  PWSParticleRewards& Populate();

  /// Multiplies the rewards by the elixir's bonus, in the player's balances too.
  PWSParticleRewards& ElixirUpdate(const Ref<Elixir>& elixir, const Ref<BaseObject>& param) override;
  PWSParticleRewards& UseElixir(const Ref<Elixir>& elixir) override;

 private:
  void RenderPipeline() override;
  Routine iPopIn(Ref<PWSParticle> tile);
  Routine iMakeDoubleOffer();

  /// The delay of the tile that was queued last, shared by all rows.
  static inline float timeSinceLastScaled = 1.2f;

  Ref<MSVContent> content;
  std::vector<Ref<PWSParticle>> pRewards;
  RewardList rewards;
};
