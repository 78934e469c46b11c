// The commands that reload the shop and lead the player to it.
#pragma once

#include "framework/command_kit.h"

class PShopItemsNew;
class PShopSpecialOfferNew;

/// Fetches the shop when the daily items run out, redraws them and the special offer, and binds the next reload.
class PIPELINE_SHOP_ITEMS_REFRESH final : public AMScriptablePipeline {
 public:
  PIPELINE_SHOP_ITEMS_REFRESH(Ref<PShopItemsNew> shopItems, Ref<PShopSpecialOfferNew> specialOffer)
      : shopItems(std::move(shopItems)), specialOffer(std::move(specialOffer)) {}

 private:
  Routine iPipeline() override;

  Ref<PShopItemsNew> shopItems;
  Ref<PShopSpecialOfferNew> specialOffer;
};

/// Fetches the whole shop and redraws the page.
class EVENT_SHOP_REFRESH final : public AMScriptableEvent {
 private:
  void ScriptedEvent() override;
};

/// A swipe has landed on the shop page.
class EVENT_SHOP_WELCOME final : public AMScriptableEvent {
 public:
  /// Whether the player has been on the shop page in this run.
  static inline bool seen = false;

 private:
  void ScriptedEvent() override { seen = true; }
};
