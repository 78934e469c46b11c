// The popup in which a character or a skin is looked at, put on and upgraded.
#pragma once

#include "customization/views/item_details.h"
#include "framework/views/interfaces.h"
#include "framework/views/prefab.h"
#include "items/views/card_face.h"
#include "shop/views/price_offer.h"

class AMScriptableEvent;
class ItemCard;
class MImage;
class PBlocker;
class PButtonBloop;
class PItemCard;

/// One popup serves all items: bind, `Update`, and choose a layout of the buttons.
class PItemInfo final : public AMPrefab<PItemInfo>, public IMPriceOffer, public IMPopup {
 public:
  using AMPrefab::AMPrefab;

  /// Has its upgrade glow's files read on another thread, as parsing them was most of the tap that opens the first one.
  static void ReadEffectsAhead();

  PItemInfo& SetSharedData(Ref<ItemCard> value);
  /// Leaves the layout of the buttons and the stat bars as they are.
  PItemInfo& Update();
  PItemInfo& SetEvents(Ref<AMScriptableEvent> equipEven, Ref<AMScriptableEvent> upgradeEven);

  PItemInfo& SetUseAndUpgrade(bool hasCards, bool hasMoney);
  PItemInfo& SetUseOnly(bool locked);
  PItemInfo& SetUpgradeOnly(bool hasCards, bool hasMoney);

  /// Brings it in.
  PItemInfo& Animate();
  PItemInfo& AnimateStatsBars();
  PItemInfo& BlinkCardsBar();
  PItemInfo& AnimateStats();
  PItemInfo& AnimateCardsBar();
  PItemInfo& StopUpgradeShouldClick();
  PItemInfo& GreyUpgrade(bool grey);
  PItemInfo& PlayUpgradeParticle();
  PItemInfo& StopUpgradeParticle();

  /// As `Lock` and `Unlock`, and "Use" too.
  PItemInfo& LockActions();
  PItemInfo& UnlockActions();

  PItemInfo& UpdatePrice() override;
  PItemInfo& Lock() override;
  PItemInfo& Unlock() override;
  PItemInfo& Close() override { return Hide(); }

  const ItemDetails& Details() const { return details; }
  /// Locked, the sheet behind it does not close it.
  const Ref<PBlocker>& Blocker() const { return blocker; }

 private:
  void RenderPipeline() override;
  void DrawUpgradeState(bool hasCards, bool hasMoney);
  void DrawCost();

  Ref<PBlocker> blocker;
  Ref<MImage> bg;
  Ref<PItemCard> pItem;
  ItemDetails details;
  Ref<PButtonBloop> use;
  Ref<PButtonBloop> upgrade;
  UpgradeGlow glow;
  Ref<ItemCard> itemCard;
};
