/*
 * Takes a move's upgrade from the tap on the large card to the end of its animation. Opening shows
 * one reused panel, and a copy with an element has that element offered shortly after. An offer
 * sets up the upgrade button, or leads to the converter if the copy has another element. The
 * upgrade makes its checks first and then changes the copy, cards and particles together, so the
 * animation only presents a result already reached; the conversion uses it too. Scope guards give
 * the taps back when a routine is stopped, and the routine for the item info works the same way.
 */
#include "items/commands/ability_upgrade_commands.h"

#include "app/analytics/analytics_events.h"
#include "app/reconnect/reconnect.h"
#include "app/scenes/main_overlay.h"
#include "app/scenes/static_objects.h"
#include "domain/constants/constants_sounds.h"
#include "domain/domain_cache.h"
#include "domain/items/item_card.h"
#include "domain/player/player.h"
#include "framework/audio/audio_player.h"
#include "framework/command_kit.h"
#include "framework/entities/camera.h"
#include "framework/hooks.h"
#include "framework/view_kit.h"
#include "framework/widgets/buttons/button_bloop.h"
#include "framework/widgets/popups/screen_message.h"
#include "items/commands/ability_convert_commands.h"
#include "items/commands/dojo_redraws.h"
#include "items/model/ability.h"
#include "items/model/my_abilities.h"
#include "items/views/ability_card.h"
#include "items/views/ability_screen.h"
#include "items/views/element_panel.h"
#include "items/views/item_info.h"
#include "net/calls/ability_upgrade_calls.h"
#include "shop/missing_particles/missing_particle_offer.h"
#include "shop/views/currencies.h"
#include "social/achievements/achievement_commands.h"
#include "tutorial/guide/mask.h"
#include "tutorial/model/constants_tutorial.h"

namespace {

// The panel sorts at 6 and the offer at 9, which leaves the converter its place between them at 8.
constexpr int kPanelOrder = 6;
constexpr int kOfferOrder = 9;
constexpr Vec2 kOfferPlace{0, -318};

// The button's place goes to ShowUpgradeButton() and the three flags to AreaGlow() in this order.
// Each element sets one flag: fire red, water blue and wind green.
struct ElementPlaces {
  const char* element;
  Vec2 upgradeButton;
  bool red;
  bool green;
  bool blue;
  Vec2 tutorialHand;
};

/// Where each element's upgrade button stands, and which area glows while it is offered.
constexpr std::array<ElementPlaces, 3> kElementPlaces{{
    {CONSTANTS_ABILITY::TYPE_FIRE, {-3, -61}, true, false, false, {0, 1}},
    {CONSTANTS_ABILITY::TYPE_WATER, {265.5f, -531}, false, false, true, {18, -30}},
    {CONSTANTS_ABILITY::TYPE_WIND, {-273, -531}, false, true, false, {-18, -30}},
}};

/// Beneath the large card.
void SayBelowCard(const std::string& text) { FrameworkHooks::screenMessage()->ShowMessage(text, 50, 0, -177); }

// Without a main camera this does nothing, so a scope guard can call it when the camera has gone.
void SwitchSwipe(bool on) {
  if (const Ref<MCamera>& camera = MCamera::Main()) on ? camera->EnableSwipe() : camera->DisableSwipe(/*toZero=*/false);
}

const ElementPlaces* PlacesOf(std::string_view element) {
  for (const ElementPlaces& places : kElementPlaces) {
    // One side is a string_view, so this compares the text and not the pointers.
    if (places.element == element) return &places;
  }
  // For an element outside the table the offer shows no button, cost or glow, but still sets the
  // upgrade event.
  return nullptr;
}

}  // namespace

void EVENT_ABILITY_ENCHANT_OPEN::ScriptedEvent() {
  // Read once and passed on to the automatic offer, so the cards bar and the button's hint rest on
  // the same answer.
  const bool hasCards = ability->hasCards();
  hasCards ? abilityCard->SetCardsBarNormal() : abilityCard->SetCardsBarInFront();
  if (cardEnchant) {
    cardEnchant->SetSharedData(ability, pmsAbility, abilityCard).Update().Show();
    cardEnchant->Animate();
  } else {
    const Ref<MCanvas> canvas = MFactory::NULL_WORLD(abilityCard->Root())->OverrideSorting(kPanelOrder).AddRaycaster();
    cardEnchant = New<PAbilityCardEnchant>(canvas)->SetSharedData(ability, pmsAbility, abilityCard).Render();
    cardEnchant->SetName("enchantContainer").Animate();
  }
  if (ability->isEnchanted()) {
    New<PIPELINE_ABILITY_ENCHANT_AUTO_OFFER>(cardEnchant, abilityCard, pmsAbility, ability, hasCards)->Execute();
  }
}

Routine PIPELINE_ABILITY_ENCHANT_AUTO_OFFER::iPipeline() {
  co_await WaitSeconds(0.2f);
  // The type passed is the copy's own element, so this leads to the upgrade button and not to the
  // converter.
  New<EVENT_ABILITY_OFFER_ENCHANT>(cardEnchant, pmsAbility, card, ability, ability->getEnchantment())->Execute();
  co_await WaitSeconds(0.1f);
  // Started after the offer, which itself begins by stopping this hint.
  if (hasCards) cardEnchant->StartUpgradeButtonShouldClick();
}

void EVENT_ABILITY_OFFER_ENCHANT::ScriptedEvent() {
  abilityCardEnchant->StopUpgradeButtonShouldClick();
  // With fire on the copy, a tap on fire goes on to the upgrade and a tap on water opens the
  // converter. A copy without an element goes on with any type.
  if (ability->isEnchanted() && ability->getEnchantment() != type) {
    New<EVENT_ABILITY_CONVERT_OPEN>(abilityCardEnchant, pmsAbility, card, ability, type)->Execute();
    return;
  }
  // Too few particles or cards do not hold back the offer. Both answers only go to the button's
  // cost, and EVENT_ABILITY_ENCHANT checks again on the tap.
  const bool hasMoney = MDomainCache::player->hasMoney(ability->getCost(), type);
  const bool hasCards = ability->hasCards();
  const bool slow = ability->isEnchanted();
  if (const ElementPlaces* places = PlacesOf(type)) {
    abilityCardEnchant->SetUpgradeCost(type, hasMoney, hasCards);
    abilityCardEnchant->ShowUpgradeButton(places->upgradeButton.x, places->upgradeButton.y, slow);
    abilityCardEnchant->AreaGlow(places->red, places->green, places->blue);
    const Ref<PMask> mask = SStaticObjects::HasInstance() ? SStaticObjects::Instance().Mask : nullptr;
    if (mask && CONSTANTS_TUTORIAL::isEnchantLessonDue()) {
      // On the button itself, which stands a little off the place that the lesson's numbers give.
      mask->LoopHandAt(*abilityCardEnchant->UpgradeButton()->Button(), 105);
    }
  }
  abilityCardEnchant->SetUpgradeEvent(type);
}

void EVENT_ABILITY_ENCHANT::ScriptedEvent() {
  // Cards are checked before particles, so a player who lacks both sees this message and not the
  // offer of particles.
  if (!abilityForEnchanting->hasCards()) {
    pmsAbility->BlinkCards();
    SayBelowCard("Not enough cards!");
    return;
  }
  const Ref<MyAbilities>& owned = MDomainCache::myAbilities;
  // The upgrade is made on the owned copy, found by its move and then by its own id.
  const Ref<Ability> copy = owned->find(abilityForEnchanting->getIdAbility())->find(abilityForEnchanting->getId());
  // Both prices are read before enchant() changes the copy, so the amounts checked are also the
  // amounts taken.
  const int cost = copy->getCost();
  const int costCards = copy->getCostCards();
  Player& player = *MDomainCache::player;
  if (!player.hasMoney(cost, enchantType)) {
    missing_particles::Offer(missingParticle, {abilityCardEnchant->Root(), kOfferOrder, kOfferPlace}, cost, enchantType,
                             abilityCardEnchant);
    return;
  }
  if (copy->isMaximumLevel()) {
    SayBelowCard("Maximum level!");
    return;
  }

  // All checks have passed. PIPELINE_ABILITY_ENCHANT undoes this lock, so a new early return
  // between here and its start would leave the screen locked.
  pmsAbility->Lock();
  copy->enchant(enchantType);
  MAnalyticsEvents::Instance().A_AbilityUpgraded(abilityForEnchanting, enchantType, costCards);
  owned->takeCards(copy->getIdAbility(), costCards);
  player.takeMoney(cost, enchantType);
  if (SMainOverlay::IsBuilt()) SMainOverlay::Instance().Currencies->Take(enchantType, cost, true);
  // The copy's derived values come before the player's, which are calculated from the owned
  // copies.
  copy->calculateOther();
  player.calculateActiveAbilities(owned);
  dojo_redraws::AfterAbilityChange(copy, /*withRow=*/true);
  New<PIPELINE_ABILITY_ENCHANT>(pmsAbility, abilityCardEnchant, card, copy, enchantType)->Execute();
  New<EVENT_ABILITY_ENCHANT_ACHIEVEMENT>(copy)->Execute();
  New<SERVER_EVENT_ABILITY_ENCHANT>(enchantType, copy->getIdAbility(), copy->getAbRow(), true)->Execute();
  // The tutorial's hand may still be pointing at the upgrade button, which has now done its work.
  const Ref<PMask> mask = SStaticObjects::HasInstance() ? SStaticObjects::Instance().Mask : nullptr;
  if (mask && mask->IsActive()) mask->HideHand();
}

Routine PIPELINE_ABILITY_ENCHANT::iPipeline() {
  // A reload may stop the show anywhere: the screen then shows the server's copy, and takes taps again.
  const Ref<PMSAbility> screen = pmsAbility;
  const Ref<PAbilityCardEnchant> panel = abilityCardEnchant;
  const Ref<PAbilityCard> largeCard = card;
  // The guard has its own references and does not rely on the command's members. After a full run
  // it repeats the calls of the last steps, so these must bear being made twice. Without a large
  // card it does nothing.
  const ScopeExit release([screen, panel, largeCard] {
    if (!largeCard) return;
    screen->DisableGemBlocker().StopUpgradeParticle().HideGemGlow().Unlock();
    panel->UnlockActions();
    largeCard->Unlock();
  });
  // Declared after `release` and therefore destroyed before it, so after a reload the screen is
  // refreshed first and takes taps only then.
  const ScopeExit reloaded = PReconnect::IfStoppedByReload([screen] {
    if (screen) screen->Refresh();
  });

  card->Lock();
  if (ability->skipFirstGemAnim()) pmsAbility->SetSharedData(ability).UpdateGem();
  abilityCardEnchant->AnimateHide().LockActions();
  co_await WaitSeconds(0.6f);

  abilityCardEnchant->Hide();
  // In an upgrade, the level already counts the new step. From level 2 the gem is shown before it
  // animates, while at level 1 it is shown only after the stats have been redrawn.
  if (ability->getLevel() > 1) pmsAbility->ShowGem();
  pmsAbility->HighlightGemOn().EnableGemBlocker();
  co_await WaitSeconds(0.2f);

  pmsAbility->AnimateGem().ShowGemGlow(enchantType);
  MAudioPlayer::Play(CONSTANTS_SOUNDS::ENCHANT, pmsAbility->GetGemAnimDuration(), /*loop=*/false, 1);
  co_await WaitSeconds(2);

  pmsAbility->HighlightGemOff().AnimateStats();
  co_await WaitSeconds(0.65f);

  pmsAbility->DisableGemBlocker().SetSharedData(ability).Update().PlayUpgradeParticle().AnimateStatsFills(enchantType);
  if (ability->getLevel() == 1) pmsAbility->UpdateGem().ShowGem();
  // The screen opens after 3.45 seconds of waiting (0.6 + 0.2 + 2 + 0.65), and the panel and the
  // card 1 second later. Until then the particles play on and the panel accepts no further action.
  pmsAbility->Unlock();
  co_await WaitSeconds(1);

  abilityCardEnchant->UnlockActions();
  pmsAbility->StopUpgradeParticle().HideGemGlow();
  card->Unlock();
}

void EVENT_ABILITY_ENCHANT_CLOSE::ScriptedEvent() { enchantHolder->Hide().PMSTutCheck(); }

Routine PIPELINE_ITEM_AFTER_UPGRADE::iPipeline() {
  const Ref<PItemInfo> popup = itemInfo;
  const ScopeExit release([popup] {
    // This is the one place that unlocks the popup and enables swiping, at a normal end as well as
    // after a stop, so the steps below do not do it themselves.
    if (popup) popup->StopUpgradeParticle().UnlockActions();
    SwitchSwipe(true);
  });
  itemInfo->StopUpgradeShouldClick().LockActions().PlayUpgradeParticle();
  SwitchSwipe(false);
  // The button turns grey at once if the cards left do not suffice, ahead of the popup's redraw.
  itemInfo->GreyUpgrade(!itemCard->hasCards());
  co_await WaitSeconds(0.4f);

  itemInfo->AnimateStats();
  co_await WaitSeconds(0.3f);

  // The new values appear 0.7 seconds after the start (0.4 + 0.3), once the stats have had their
  // animation. The last wait keeps the popup locked for the cards bar, which makes 1 second in
  // all.
  itemInfo->SetSharedData(itemCard).Update().AnimateCardsBar();
  co_await WaitSeconds(0.3f);
}
