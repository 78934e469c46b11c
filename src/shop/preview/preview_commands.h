// The commands of the chest content preview.
#pragma once

#include "framework/command_kit.h"

class AMPrefabBase;
class Chest;
class Item;
class PShopChestContentCardInfo;
class PShopChestDesc;
class PShopChestPreviewContent;
class ShopReward;

/// "Show items" of the chest offer.
class EVENT_SHOW_CHEST_CONTENT final : public AMScriptableEvent {
 public:
  EVENT_SHOW_CHEST_CONTENT(Ref<ShopReward> shopReward, Ref<Chest> chest)
      : shopReward(std::move(shopReward)), chest(std::move(chest)) {}

  static inline Ref<PShopChestPreviewContent> previewContent;

 private:
  void ScriptedEvent() override;

  Ref<ShopReward> shopReward;
  Ref<Chest> chest;
};

/// An owned item shows the player's own copy.
class EVENT_SHOP_CHEST_CARD_INFO final : public AMScriptableEvent {
 public:
  EVENT_SHOP_CHEST_CARD_INFO(WeakRef<PShopChestPreviewContent> previewContent, Ref<Item> item)
      : previewContent(std::move(previewContent)), item(std::move(item)) {}

  static inline Ref<PShopChestContentCardInfo> cardInfo;

 private:
  void ScriptedEvent() override;

  WeakRef<PShopChestPreviewContent> previewContent;
  Ref<Item> item;
};

/// Puts the item on the figure, or has it strike.
class EVENT_SHOP_CHEST_CONTENT_PREVIEW final : public AMScriptableEvent {
 public:
  EVENT_SHOP_CHEST_CONTENT_PREVIEW(WeakRef<PShopChestContentCardInfo> cardInfo,
                                   WeakRef<PShopChestPreviewContent> previewContent, Ref<Item> item)
      : cardInfo(std::move(cardInfo)), previewContent(std::move(previewContent)), item(std::move(item)) {}

 private:
  void ScriptedEvent() override;

  WeakRef<PShopChestContentCardInfo> cardInfo;
  WeakRef<PShopChestPreviewContent> previewContent;
  Ref<Item> item;
};

/// The info button of a chest's contents box.
class EVENT_SHOP_CHEST_SHOW_INFO final : public AMScriptableEvent {
 public:
  EVENT_SHOP_CHEST_SHOW_INFO(Ref<AMPrefabBase> chestInfoBoxShop, Ref<Chest> chest)
      : chestInfoBoxShop(std::move(chestInfoBoxShop)), chest(std::move(chest)) {}

  static inline Ref<PShopChestDesc> chestDesc;

 private:
  void ScriptedEvent() override;

  Ref<AMPrefabBase> chestInfoBoxShop;
  Ref<Chest> chest;
};

/// A contents box whose drop percentages can be shown and hidden.
class IMChestPercentages {
 public:
  virtual ~IMChestPercentages() = default;

  virtual void ShowPCT() = 0;
  virtual void HidePCT() = 0;
};

/// The percentage toggle of one contents box: the first tap shows, the next hides, and so on.
class EVENT_SHOP_CHEST_RESOLVE_PCT final : public AMScriptableEvent {
 public:
  explicit EVENT_SHOP_CHEST_RESOLVE_PCT(Ref<IMChestPercentages> chestInfoBoxShop)
      : chestInfoBoxShop(std::move(chestInfoBoxShop)) {}

 private:
  void ScriptedEvent() override;

  Ref<IMChestPercentages> chestInfoBoxShop;
  int i = 0;
};
