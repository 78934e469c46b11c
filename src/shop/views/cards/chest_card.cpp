/*
 * Draws a chest of the shop from its entry and opens the chest's offer on a tap. SetSharedData
 * comes before Render, which reads the entry. To bind the card to another entry, call
 * SetSharedData again, then Update for the look and UpdateScriptedEvent for the tap.
 */
#include "shop/views/cards/chest_card.h"

#include "chests/model/chest.h"
#include "domain/constants/constants.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "shop/commands/offer_show_commands.h"
#include "shop/model/shop_reward.h"

PShopChestNew& PShopChestNew::SetSharedData(Ref<ShopReward> entry) {
  shopReward = std::move(entry);
  reward = shopReward->getReward();
  valute = shopReward->getPrice();
  // Each binding makes a new Chest, so an event attached earlier still holds the previous one
  // until UpdateScriptedEvent replaces it.
  chest = New<Chest>(reward->getType());
  return *this;
}

void PShopChestNew::RenderPipeline() {
  background = MFactory::CreateMButton(root, MSpriteCache::Get(shopReward->getBorderIcon()), reward->getDisplayTitle(),
                                       nullptr, 0, 0, 1);
  background->EnableBloopAndTrackHolding("cardOnSelect");
  UpdateScriptedEvent();
  // The texts start empty because Update, called last, fills them. It needs every part of the card
  // to exist by then.
  title = MFactory::CreateMText(background, "", "title", -6, 217, 38);
  subtitle = MFactory::CreateMText(background, "", "subtitle", 0, 176, 30);
  icon = MFactory::CreateMImage(background, MSpriteCache::Get(reward->getIconShop()), "icon", 0, 0, 0.6f);
  price = MFactory::CreateMText(background, "", "price", 0, -160, 70);
  Update();
}

// All that the card shows, not the belt line alone: after a reload the card may stand for another chest, which a tap
// offers, and it must not show the one it was built for.
PShopChestNew& PShopChestNew::Update() {
  background->MImage()->SetSprite(MSpriteCache::Get(shopReward->getBorderIcon()));
  title->SetText(reward->getDisplayTitle());
  icon->SetSprite(MSpriteCache::Get(reward->getIconShop()));
  price->SetText(valute->getCostFull());
  // The belt line and its colour follow the player's current belt, not the entry, so a change of
  // belt shows only after another Update.
  const std::string& belt = MDomainCache::player->getBelt();
  return After(subtitle->SetText(CONSTANTS::getBeltFullName(belt)).SetColor(CONSTANTS::getBeltColor(belt), 255));
}

// Update does not call this. The event takes the entry and chest as they are now, so a rebound
// card needs both calls.
PShopChestNew& PShopChestNew::UpdateScriptedEvent() {
  return After(background->AddScriptedEvent(New<EVENT_SHOP_CHEST_OFFER_SHOW>(Ref(*this), shopReward, chest)));
}

PShopChestNew& PShopChestNew::Lock() { return After(background->Disable()); }
PShopChestNew& PShopChestNew::Unlock() { return After(background->Enable()); }
