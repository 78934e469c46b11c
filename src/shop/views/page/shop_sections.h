// The sections of the shop page that hold cards, and the empty spacer, all of one shape: an invisible container in the
// list that lays its cards out in three columns, with the section's decoration around it.
#pragma once

#include <vector>

#include "framework/view_kit.h"

class PShopChestNew;
class PShopDiamondNew;
class PShopFreeChest;
class PShopItemNew;
class PShopParticleNew;
class PShopSpecialOfferNew;
class PTimer;
class ShopReward;
class ShopRewards;
class ShopSectionChests;
class ShopSectionDiamonds;
class ShopSectionItems;
class ShopSectionParticles;

/// Room at an end of a list. Other lists use it too, with a height of their own.
class PShopSectionDummy final : public AMPrefab<PShopSectionDummy> {
 public:
  using AMPrefab::AMPrefab;

  PShopSectionDummy& SetHeight(float height);

 private:
  void RenderPipeline() override;

  Ref<MImage> background;
};

/// The free chest, then the rotating items, with the countdown to the next ones.
class PShopItemsNew final : public AMPrefab<PShopItemsNew> {
 public:
  using AMPrefab::AMPrefab;

  PShopItemsNew& SetSharedData(Ref<ShopSectionItems> section);
  PShopItemsNew& Populate();
  /// Re-binds the cards; a longer list gets new cards and a shorter one hides those left over.
  PShopItemsNew& Update();
  PShopItemsNew& UpdateTimer();
  /// Binds the reload at 0 and starts the countdown, unless it runs.
  PShopItemsNew& StartTimer(Ref<PShopSpecialOfferNew> specialOffer);
  /// The free chest draws attention while there is an advert to watch or a free take.
  PShopItemsNew& ResolveShopChestAnimation();

  /// The yellow countdown beside a section's subtitle; the special offer has one too.
  static Ref<PTimer> MakeCountdown(const Ref<MText>& subtitle);

  const Ref<PShopFreeChest>& FreeChest() const { return freeChest; }
  const std::vector<Ref<PShopItemNew>>& Items() const { return items; }
  const Ref<PTimer>& Timer() const { return timer; }

 private:
  void RenderPipeline() override;
  Ref<PShopItemNew> MakeItem(const Ref<ShopReward>& entry);

  Ref<MImage> background;
  Ref<MImage> bg1;
  Ref<MImage> bg2;
  Ref<MImage> titleBg;
  Ref<MText> title;
  Ref<MText> subtitle;
  Ref<PTimer> timer;
  Ref<PShopFreeChest> freeChest;
  std::vector<Ref<PShopItemNew>> items;
  Ref<ShopSectionItems> sectionItems;
  std::vector<Ref<ShopReward>> shopRewards;
};

class PShopChests final : public AMPrefab<PShopChests> {
 public:
  using AMPrefab::AMPrefab;

  PShopChests& SetSharedData(Ref<ShopSectionChests> section);
  PShopChests& Populate();
  /// As the daily items do, it builds what a longer list lacks and hides what a shorter one leaves over.
  PShopChests& Update();

  const std::vector<Ref<PShopChestNew>>& Chests() const { return chests; }

 private:
  void RenderPipeline() override;
  Ref<PShopChestNew> MakeCard(const Ref<ShopReward>& entry);

  Ref<MImage> background;
  Ref<MImage> titleBg;
  Ref<MText> title;
  std::vector<Ref<PShopChestNew>> chests;
  Ref<ShopSectionChests> sectionChests;
  std::vector<Ref<ShopReward>> shopRewards;
};

/// Shown for what they cost in real money; there is nothing to buy them with.
class PShopDiamonds final : public AMPrefab<PShopDiamonds> {
 public:
  using AMPrefab::AMPrefab;

  PShopDiamonds& SetSharedData(Ref<ShopSectionDiamonds> section);
  PShopDiamonds& Populate();

  const std::vector<Ref<PShopDiamondNew>>& Diamonds() const { return diamonds; }

 private:
  void RenderPipeline() override;

  Ref<MImage> background;
  Ref<MImage> titleBg;
  Ref<MText> title;
  std::vector<Ref<PShopDiamondNew>> diamonds;
  Ref<ShopSectionDiamonds> sectionDiamonds;
  std::vector<Ref<ShopReward>> shopRewards;
};

class PShopParticles final : public AMPrefab<PShopParticles> {
 public:
  using AMPrefab::AMPrefab;

  PShopParticles& SetSharedData(Ref<ShopSectionParticles> section);
  PShopParticles& Populate();

  const std::vector<Ref<PShopParticleNew>>& Particles() const { return particles; }

 private:
  void RenderPipeline() override;

  Ref<MImage> background;
  Ref<MImage> bgWood;
  Ref<MImage> titleBg;
  Ref<MText> title;
  std::vector<Ref<PShopParticleNew>> particles;
  Ref<ShopSectionParticles> sectionParticles;
  std::vector<Ref<ShopRewards>> shopRewards;
};
