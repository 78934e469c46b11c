// The single rewards of an end screen.
#pragma once

#include <string>

#include "framework/views/prefab.h"
#include "host/scene/routine.h"
#include "shop/model/elixir_updatable.h"

class MImage;
class MParticle;
class MText;
class PChest;
class Reward;

/// Multiplies a reward that the player has been given already, and the balance with it. Without a player, neither.
void MultiplyWonParticles(const Ref<Reward>& reward, int factor);

class PWSRewardNew : public AMPrefab<PWSRewardNew> {
 public:
  using AMPrefab::AMPrefab;

  /// Takes a `Reward`.
  virtual PWSRewardNew& SetSharedData(const Ref<BaseObject>& sharedData);

 protected:
  void RenderPipeline() override {}

  Ref<Reward> reward;
};

/// An amount of particles or keys. Nothing of it shows until it is played.
class PWSParticle final : public PWSRewardNew {
 public:
  using PWSRewardNew::PWSRewardNew;

  PWSParticle& Play();
  PWSParticle& Replay();
  PWSParticle& AnimateMethod() { return Play(); }
  /// Shows the count that an elixir has raised.
  PWSParticle& ElixirUpdate();

  /// Two layouts for standing among the main rewards.
  PWSParticle& SetForKeys();
  PWSParticle& SetPropertiesWhenMainReward();

 private:
  void RenderPipeline() override;
  std::string Amount(const char* prefix) const;

  Ref<MParticle> particle;
  Ref<MText> count;
};

/// The medals won. Its reward may be empty.
class PWSMedals final : public PWSRewardNew {
 public:
  using PWSRewardNew::PWSRewardNew;

 private:
  void RenderPipeline() override;

  Ref<MImage> icon;
  Ref<MText> amount;
};

/// The won chest, which drops in and offers to be upgraded.
class PWSChest final : public PWSRewardNew, public IMElixirUpdatable {
 public:
  using PWSRewardNew::PWSRewardNew;

  PWSChest& MakeUpgradeOffer();
  /// Redraws it for its reward's type, and fetches the player's chests.
  PWSChest& SwapChest();

  /// `param` is the upgraded chest.
  PWSChest& ElixirUpdate(const Ref<Elixir>& elixir, const Ref<BaseObject>& param) override;
  PWSChest& UseElixir(const Ref<Elixir>& elixir) override;

 private:
  void RenderPipeline() override;
  Routine iMakeUpgradeOffer();
  void BindChest();

  Ref<PChest> chest;
};

/// A reward as its icon.
class PWSItem : public PWSRewardNew {
 public:
  using PWSRewardNew::PWSRewardNew;

 private:
  void RenderPipeline() override;

  Ref<MImage> icon;
};

class PWSBelt final : public PWSItem {
 public:
  using PWSItem::PWSItem;
};
