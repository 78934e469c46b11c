// The shop page: one list of the special offer, the daily items, the chests, the diamond packs, the particle bundles
// and the redeem code.
#pragma once

#include "framework/view_kit.h"

class MScrollView;
class PShopChests;
class PShopDiamonds;
class PShopItemsNew;
class PShopLocker;
class PShopParticles;
class PShopRedeemCode;
class PShopSpecialOfferNew;

class PShopNew final : public AMPrefab<PShopNew> {
 public:
  using AMPrefab::AMPrefab;

  /// While it is set, the page is rendered with the top of its list only, up to the daily items, for `RenderRest` to
  /// finish in a later frame: a scene that is built behind the splash does so a step a frame.
  static inline bool restLater = false;
  /// The chests, the packs, the bundles, the redeem code and the white belt's cover.
  PShopNew& RenderRest();
  /// Has the sprite cache hold the pictures that the cards of the shop's present lists ask for, so that rendering the
  /// page need not look their files up.
  static void AskForCardPicturesAhead();

  /// Takes the special offer out of the list, and brings it back.
  PShopNew& SpecialOfferHide();
  PShopNew& SpecialOfferShow();
  PShopNew& UpdateItems();
  PShopNew& UpdateChests();
  /// Hides an absent or bought offer, and shows any other.
  PShopNew& UpdateSpecialOffer();
  /// Hides an absent or bought offer and shows any other, without redrawing it.
  PShopNew& ResolveSpecialOffer();
  PShopNew& UpdateTimers();
  PShopNew& ResolveShopChestAnimation();
  /// Everything but the packs and bundles, which keep what they were built with; the white belt's cover goes.
  PShopNew& FullShopUpdate();
  /// Moves down by a step a frame to a content position; nothing bounds it to the list.
  PShopNew& ForceScroll(float position);
  /// Back to the top, unless the shop is closed.
  PShopNew& ResetScroll();
  /// Shows the special offer again after a chest, if it is still to be had.
  PShopNew& TryToRefreshSPAfterChest();

  const Ref<MScrollView>& ScrollView() const { return shopScrollView; }
  float ScrollPosition() const;
  bool SpecialOfferHidden() const { return specialOfferHidden; }
  bool HasLocker() const { return bool(shopLocker); }
  const Ref<PShopSpecialOfferNew>& SpecialOffer() const { return shopSpecialOffer; }
  const Ref<PShopItemsNew>& Items() const { return shopitems; }
  const Ref<PShopChests>& Chests() const { return shopChests; }
  const Ref<PShopDiamonds>& Diamonds() const { return shopDiamonds; }
  const Ref<PShopParticles>& Particles() const { return shopParticles; }

 private:
  void RenderPipeline() override;
  Routine iForceScroll(float position);

  Ref<MImage> shopBG;
  Ref<MScrollView> shopScrollView;
  Ref<PShopSpecialOfferNew> shopSpecialOffer;
  Ref<PShopItemsNew> shopitems;
  Ref<PShopChests> shopChests;
  Ref<PShopDiamonds> shopDiamonds;
  Ref<PShopParticles> shopParticles;
  Ref<PShopRedeemCode> shopRedeemCode;
  Ref<PShopLocker> shopLocker;
  bool specialOfferHidden = false;
};

/// Covers the page until the player has left the white belt.
class PShopLocker final : public AMPrefab<PShopLocker> {
 public:
  using AMPrefab::AMPrefab;

 private:
  void RenderPipeline() override;

  Ref<MImage> blocker;
  Ref<MImage> kunai;
  Ref<MText> medals;
};
