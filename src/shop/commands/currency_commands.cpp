/*
 * Plays the currency burst, and leads the player to the page where currency is spent or sold. The
 * two events test the player's state first and leave the page change to a navbar command.
 */
#include "shop/commands/currency_commands.h"

#include "app/navigation/navigation_commands.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/entities/camera.h"
#include "framework/widgets/popups/screen_message.h"
#include "items/model/my_abilities.h"
#include "shop/model/constants_swipe.h"
#include "shop/shop_scene.h"
#include "shop/views/currency_effects.h"
#include "shop/views/page/shop_page.h"

Routine PIPELINE_CURRENCY_BURST::iPipeline() {
  if (currencySpawner) {
    currencySpawner->Show();
  } else {
    currencySpawner = New<PCurrencySpawner>(MFactory::NULL_OVERLAY(nullptr))->SetSharedData(amount).Render();
    currencySpawner->SetName("CurrencySpawner");
  }
  currencySpawner->Burst();
  // Waiting one frame makes this a coroutine, and ends the pipeline in the frame after the burst
  // has begun.
  co_await NextFrame();
}

EVENT_CURRENCIES_INFO::EVENT_CURRENCIES_INFO(std::string type)
    : type(std::move(type)), event_navbar_change(New<EVENT_NAVBAR_CHANGE>(kCustomizationPageX, true)) {}

void EVENT_CURRENCIES_INFO::ScriptedEvent() {
  const Player& player = *MDomainCache::player;
  // The page opens only if the player's amounts suffice; otherwise a message appears and the page
  // stays.
  if (MDomainCache::myAbilities->hasForEnchant(type, player.getSpark(), player.getLeaf(), player.getDrop(),
                                               player.getRock(), player.getBlockCost())) {
    event_navbar_change->Execute();
  } else {
    New<EVENT_SHOW_MESSAGE>("", 0, 0)->Execute();
  }
}

void EVENT_DIAMOND_SHOP::ScriptedEvent() {
  // The exact comparison holds only while the camera rests on the shop page. During a slide
  // towards it, the command still runs.
  if (MCamera::Main()->GetPosition().x == kShopPageX || MDomainCache::player->isWhiteBelt()) return;
  event_navbar_change->Execute();
  SShop::Instance().ShopNew->ForceScroll(CONSTANTS_SWIPE::TO_DIAMOND());
}
