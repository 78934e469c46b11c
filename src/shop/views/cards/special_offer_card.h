// The special offer: a bundle for real money, on a fighter who wears what it holds.
#pragma once

#include <array>

#include "framework/view_kit.h"
#include "host/scene/behaviour.h"

class PFighterUI;
class PTimer;
class Reward;
class ShopSectionSpecialOffer;
class Valute;

class PShopSpecialOfferNew final : public AMPrefab<PShopSpecialOfferNew> {
 public:
  /// An offer holds at most this many rewards; further ones are not shown.
  static constexpr int kMostRewards = 5;

  using AMPrefab::AMPrefab;

  /// Without an offer it shows the placeholder, which the page keeps hidden. `time` is what the countdown shows.
  PShopSpecialOfferNew& SetSharedData(Ref<ShopSectionSpecialOffer> offer, int time);
  PShopSpecialOfferNew& Update();
  /// Unless it runs.
  PShopSpecialOfferNew& StartTimer();
  PShopSpecialOfferNew& UpdateTimer(int seconds);
  PShopSpecialOfferNew& SetNormalLayout();
  PShopSpecialOfferNew& SetYellowDragonLayout();
  /// Mirrors the value badge and its text, and moves the badge.
  PShopSpecialOfferNew& FlipValueAndSetPos(float posX, float posY);

  const Ref<ShopSectionSpecialOffer>& Offer() const { return shopSectionSpecialOffer; }
  const Ref<PTimer>& Timer() const { return timer; }

 private:
  void RenderPipeline() override;
  void DrawIcon(int i);
  void PlaceContent();
  void Dress();

  Ref<MImage> background;
  Ref<MImage> bgWood;
  Ref<MImage> titleBg;
  Ref<MImage> valueBg;
  Ref<MButton> offerBg;
  Ref<MText> title;
  Ref<MText> subtitle;
  Ref<MText> price;
  Ref<MText> offerName;
  Ref<MText> offerDesc;
  Ref<MText> value;
  Ref<PTimer> timer;
  Ref<MCanvas> content;
  Ref<PFighterUI> fighter;
  std::array<Ref<MButton>, kMostRewards> icons;
  std::array<Ref<MText>, kMostRewards> counts;
  Ref<ShopSectionSpecialOffer> shopSectionSpecialOffer;
  std::vector<Ref<Reward>> rewards;
  Ref<Valute> valute;
  int time = 0;
};

/// Shows the offer's fighter only while the camera stands beyond the main page, towards the shop.
class FighterUIShopHack final : public host::Behaviour {
 public:
  void Initialize(Ref<PFighterUI> preview);
  void Update() override;

 private:
  Ref<PFighterUI> fighter;
  bool initialized = false;
};
