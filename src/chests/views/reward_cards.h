// The cards that an opening chest turns up one tap at a time, and the grid of all of them at the end.
#pragma once

#include <string>
#include <vector>

#include "framework/view_kit.h"
#include "shop/model/elixir_updatable.h"

class ChestBase;
class Item;
class MSVContent;
class PCardsBarNew;
class Reward;

/// One reward: its name and rarity while it is shown alone, then only its picture in the final grid. A card of an
/// empty row shows nothing but plays its clips.
class PChestReward : public AMPrefab<PChestReward>, public IMUpdatable, public IMElixirUpdatable {
 public:
  using AMPrefab::AMPrefab;

  PChestReward& SetSharedData(const Ref<BaseObject>& sharedData);
  const Ref<Reward>& GetReward() const { return reward; }

  void Update() override;
  PChestReward& ShowWhatIGot(const Ref<MSVContent>& holder);
  PChestReward& DelayHide(float seconds);
  PChestReward& Hide();
  virtual void Destroy();

  PChestReward& ElixirUpdate(const Ref<Elixir>& elixir, const Ref<BaseObject>& param) override;
  PChestReward& UseElixir(const Ref<Elixir>& /*elixir*/) override { return *this; }

  /// Takes back from the currency bar what this card put there, once.
  void TakeBackCurrency();

 protected:
  void RenderPipeline() override;
  /// Puts an amount on the currency bar, and remembers it.
  void AddCurrency(const std::string& type, int count);
  Ref<MImage> CreateIcon(const Ref<MEntity>& parent, const std::string& name);
  Ref<PCardsBarNew> CreateCardsBar(const Ref<Item>& item, int cards);
  /// The count under a card's icon.
  Ref<MText> CreateAmount(const Ref<MImage>& icon, const std::string& text);

  Ref<MCanvas> UIElements;
  Ref<MText> rewardName;
  Ref<MText> rewardRarity;
  Ref<MText> alreadyGot;
  Ref<Reward> reward;

 private:
  Routine iDelayHide(float seconds);

  std::string addedType;
  int addedCount = 0;
};

/// A skin, a belt, a character or an elixir.
class PChestRewardItem final : public PChestReward {
 public:
  using PChestReward::PChestReward;

  void Update() override;
  /// A catalogue entry that this card unlocked is locked again.
  void Destroy() override;

 private:
  void RenderPipeline() override;
  void Draw();
  void LookUp();
  void RestoreLock();

  Ref<Item> itemCard;
  bool isNew = false;
  /// Set when showing the reward unlocked the catalogue's entry.
  bool unlockedHere = false;
  Ref<MImage> rewardIcon;
  Ref<MText> amount;
  Ref<MImage> newIcon;
  Ref<PCardsBarNew> cardsBar;
  Ref<MText> level;
};

/// Cards of a move of which the player has a copy.
class PChestRewardAbility : public PChestReward {
 public:
  explicit PChestRewardAbility(Ref<MEntity> root) : PChestReward(std::move(root)) {}

  void Update() override;

 protected:
  PChestRewardAbility(Ref<MEntity> root, bool newCopy) : PChestReward(std::move(root)), newCopy(newCopy) {}

 private:
  void RenderPipeline() override;
  void Draw(bool firstDraw);

  bool newCopy = false;
  Ref<MImage> rewardIcon;
  Ref<MText> amount;
  Ref<MText> level;
  Ref<PCardsBarNew> cardsBar;
  Ref<MImage> iconNew;
};

/// A new copy of a move, with its badge.
class PChestRewardAbilityCard final : public PChestRewardAbility {
 public:
  explicit PChestRewardAbilityCard(Ref<MEntity> root) : PChestRewardAbility(std::move(root), true) {}
};

/// An amount of a currency, which goes straight onto the currency bar.
class PChestRewardParticle final : public PChestReward {
 public:
  using PChestReward::PChestReward;

  void Update() override;

 private:
  void RenderPipeline() override;
  void Draw();

  Ref<MImage> icon;
  Ref<MText> amount;
};

/// Keys, medals and rewards of any other kind.
class PChestRewardOthers final : public PChestReward {
 public:
  using PChestReward::PChestReward;

  void Update() override;

 private:
  void RenderPipeline() override;

  Ref<MImage> iconAndAmount;
  Ref<MText> amount;
};

/// An amount of skin cards. No list builds it.
class PChestRewardSkin final : public PChestReward {
 public:
  using PChestReward::PChestReward;

  void Update() override;

 private:
  void RenderPipeline() override;

  Ref<MImage> rewardIcon;
  Ref<MText> amount;
};

/// The cards of one chest, in the order of its rows.
class PChestRewards final : public AMPrefab<PChestRewards>, public IMElixirUpdatable {
 public:
  using AMPrefab::AMPrefab;

  PChestRewards& SetSharedData(const Ref<BaseObject>& sharedData);
  /// One card for each row, not yet drawn.
  PChestRewards& Populate();
  PChestRewards& AddReward(int slot);
  Ref<PChestReward> CreateReward(const Ref<Reward>& forReward);
  Ref<PChestReward> CreateAbility(const Ref<Reward>& forReward);

  PChestRewards& GetReward();
  PChestRewards& GetPreviousReward();
  PChestRewards& ShowWhatIGot();
  PChestRewards& ReplaceReward(int slot);
  PChestRewards& Destroy();

  PChestRewards& ElixirUpdate(const Ref<Elixir>& elixir, const Ref<BaseObject>& param) override;
  /// From here until the new reward is shown, the screen takes no taps.
  PChestRewards& UseElixir(const Ref<Elixir>& elixir) override;
  bool IsRerolling() const { return rerolling; }

  const std::vector<Ref<PChestReward>>& Cards() const { return pRewards; }
  static std::string GetParticleSoundByType(std::string_view type);

 private:
  void RenderPipeline() override;
  Routine iWaitForReroll();

  Ref<ChestBase> chest;
  Ref<MSVContent> gotItems;
  Ref<MText> gotItemsText;
  std::vector<Ref<PChestReward>> pRewards;
  std::vector<Ref<Reward>> rewards;
  Ref<MText> slotCounter;
  bool rerolling = false;
};
