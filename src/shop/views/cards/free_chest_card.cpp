/*
 * Draws the daily free chest, whose button starts PIPELINE_SHOP_GET_FREE_CHEST directly, with no
 * offer popup between. The entry's lock decides whether the price reads "Free" or "Watch ad",
 * while the availability of an advert decides whether the card is animated at first. Bind the
 * entry with SetSharedData before Render, and call Update after binding another.
 */
#include "shop/views/cards/free_chest_card.h"

#include "chests/model/reward.h"
#include "customization/views/notification_badge.h"
#include "domain/constants/constants.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "shop/model/elixir_factories.h"
#include "shop/model/shop_reward.h"
#include "shop/purchases/shop_purchases.h"

namespace {

constexpr Color kGlowTint{255, 195, 0, 255};
// Clips are played by the last part of the path they are added under in RenderPipeline:
// "shop/shopFreeChestGlow" is played as "shopFreeChestGlow".
constexpr const char* kGlowClip = "shopFreeChestGlow";
constexpr const char* kGlowScaleClip = "shopFreeChestGlowScaleUp";
constexpr const char* kJumpClip = "shopFreeChestJump";

}  // namespace

PShopFreeChest& PShopFreeChest::SetSharedData(Ref<ShopReward> entry) {
  shopReward = std::move(entry);
  reward = shopReward->getReward();
  return *this;
}

// Makes a new pipeline around the entry bound at this moment. An event attached earlier keeps its
// old entry, which is why Update attaches a new one.
Ref<AMScriptableEvent> PShopFreeChest::Take() { return New<PIPELINE_SHOP_GET_FREE_CHEST>(Ref(*this), shopReward); }

void PShopFreeChest::RenderPipeline() {
  background =
      MFactory::CreateMButton(root, MSpriteCache::Get("Shop_Item_Gray"), reward->getDisplayTitle(), Take(), 0, 0, 1);
  background->EnableBloopAndTrackHolding("cardOnSelect");
  background->MImage()->SetColor(223, 124, 0, 255);
  animationHolder = MFactory::NULL_EMPTY(background)->SetName("animationHolder");
  title = MFactory::CreateMText(background, reward->getDisplayTitle(), "title", 0, 219, reward->GetFontSizeByLength());
  glow2 = MFactory::CreateMImage(animationHolder, MSpriteCache::Get("Particle_Toon_Glow_Rays"), "glow2", 0, 0, 1.2f);
  glow2->SetColor(kGlowTint);
  // This glow is a child of glow2, so the scale clip on glow2 carries it along while it plays its
  // own clip.
  glow1 = MFactory::CreateMImage(glow2, MSpriteCache::Get("Particle_Toon_Glow_Rays"), "glow1", 0, 0, 1);
  glow1->SetColor(kGlowTint);
  subtitle = MFactory::CreateMText(animationHolder, "Common", "subtitle", 0, 172.5f, 45);
  subtitle->SetColor(CONSTANTS::COLOR_COMMON, 255);
  icon = MFactory::CreateMImage(animationHolder, MSpriteCache::Get("Shop_Chest_wood"), "icon", 0, 0, 1);
  price = MFactory::CreateMText(background, "Free", "price", 0, -160, 70);
  price->EnableAnimations().Animations().AddPreMadeAnimation("shop/itemPurchased").PlayAutomatically(false);
  notification = New<PCBNotification>(MFactory::NULL_WORLD(background))->Render().SetPosition(144, -47).SetScale(1.5f);
  notification->UpdateNotification(1).SetName("Notification");
  glow1->EnableAnimations().Animations().AddPreMadeAnimation("shop/shopFreeChestGlow").PlayAutomatically(false);
  glow1->Animations().SetSpeed(0.04f);
  glow2->EnableAnimations().Animations().AddPreMadeAnimation("shop/shopFreeChestGlowScaleUp").PlayAutomatically(false);
  icon->EnableAnimations().Animations().AddPreMadeAnimation("shop/shopFreeChestJump").PlayAutomatically(false);
  DrawPrice();
  // Comes last, since both branches use the clips and the notification made above. Update does not
  // repeat this choice, so a later change in adverts needs its own call to start or stop the
  // animation.
  ElixirAdFactory::getInstance().IsAdAvailable() ? AnimateChestStart() : AnimateChestStop();
}

// Here a locked entry means that the free take is spent, not that the card is closed: Update
// attaches the same pipeline in either state.
bool PShopFreeChest::Taken() const { return shopReward->isLocked(); }

// Refreshes only the price and the tap. The title stays as it was first drawn, and the subtitle
// and icon are fixed for this card.
PShopFreeChest& PShopFreeChest::Update() {
  DrawPrice();
  return After(background->AddScriptedEvent(Take()));
}

void PShopFreeChest::DrawPrice() {
  if (shopReward->isLocked()) {
    price->SetText("Watch ad").SetFontSize(50);
  } else {
    price->SetText("Free").SetFontSize(70);
  }
}

PShopFreeChest& PShopFreeChest::AnimateChestStart() {
  glow1->Animations().Play(kGlowClip, WrapMode::Loop);
  // Unlike the other two clips this one is not asked to loop, and AnimateChestStop plays it in
  // reverse to bring the glow back.
  glow2->Animations().Play(kGlowScaleClip);
  icon->Animations().Play(kJumpClip, WrapMode::Loop);
  // White belts get the glow and the jump but no badge. Both branches set the badge fully, so
  // calling this again after a change of belt corrects it.
  if (MDomainCache::player->isWhiteBelt()) {
    notification->Hide();
    notification->AnimateAgressiveStop();
  } else {
    notification->Show();
    notification->AnimateAgressiveStart();
  }
  return *this;
}

PShopFreeChest& PShopFreeChest::AnimateChestStop() {
  glow1->Animations().Stop();
  glow2->Animations().Reverse(kGlowScaleClip);
  icon->Animations().Play(kJumpClip);
  notification->Hide();
  return After(notification->AnimateAgressiveStop());
}

PShopFreeChest& PShopFreeChest::Lock() { return After(background->Disable()); }
PShopFreeChest& PShopFreeChest::Unlock() { return After(background->Enable()); }

// Writes the advert text without asking the entry, so it can be called before the entry is locked.
// The next Update draws by the entry's lock again.
PShopFreeChest& PShopFreeChest::AfterBuy() { return After(price->SetText("Watch ad").SetFontSize(50)); }

PShopFreeChest& PShopFreeChest::AnimatePrice() { return After(price->Animations().Play("itemPurchased")); }
