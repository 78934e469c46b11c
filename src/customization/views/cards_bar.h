// The bar that counts an item's cards against those that its next level needs.
#pragma once

#include "framework/views/prefab.h"

class Item;
class MImage;
class MText;
class PFillable;

/// It turns green and bounces an arrow when there are enough, and reads "max" or "locked" when counting is pointless.
class PCardsBarNew final : public AMPrefab<PCardsBarNew> {
 public:
  using AMPrefab::AMPrefab;

  /// With the item's own count, or with another, such as that after a reward.
  PCardsBarNew& SetSharedData(const Ref<Item>& value);
  PCardsBarNew& SetSharedData(const Ref<Item>& value, int cards);
  PCardsBarNew& Update();
  /// Fills up from empty.
  PCardsBarNew& AnimateBar();
  /// Only the count changes, and only `Update` shows it.
  PCardsBarNew& IncreaseByOne();
  /// Shows no cards, whatever the count.
  PCardsBarNew& SetZero();
  PCardsBarNew& ForceHideArrow();
  PCardsBarNew& RemoveMaterial();

  /// Prepares `BlinkAmount`, which tells the player that cards are missing.
  PCardsBarNew& LoadBlinkAnimation();
  PCardsBarNew& BlinkAmount();

 private:
  void RenderPipeline() override;
  /// Sizes and places the text by its length.
  void DrawCount();
  void DrawClosed();
  void DrawUpgradable();
  bool IsClosed() const { return cantUpgradeFurther || locked; }
  float Progress() const;

  Ref<MImage> fillBg;
  Ref<PFillable> fillable;
  Ref<MText> amount;
  Ref<MImage> arrow;
  Ref<Item> item;
  float currentLvlCards = 0;
  float nextLvlCards = 0;
  bool hasCards = false;
  bool cantUpgradeFurther = false;
  bool locked = false;
};

/// The bouncing arrow of anything that can be upgraded. It starts hidden.
Ref<MImage> CreateUpgradeArrow(const Ref<MEntity>& parent);
void ShowUpgradeArrow(MImage& arrow, bool shown);
