/*
 * Opens the converter for a move's element and carries out what the player confirms there, either
 * a change of element or its removal. One converter is reused, and each opening gives it a new
 * command to run on confirmation. Both confirm commands look up the owned copy by id, change it
 * and the player's balances locally, redraw the Dojo and then send the server call. The conversion
 * ends by starting the upgrade's animation, while the removal watches its call and sets a flag
 * when that is over.
 */
#include "items/commands/ability_convert_commands.h"

#include "app/analytics/analytics_events.h"
#include "app/scenes/main_overlay.h"
#include "chests/model/reward.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/command_kit.h"
#include "framework/view_kit.h"
#include "items/commands/ability_upgrade_commands.h"
#include "items/commands/dojo_redraws.h"
#include "items/model/ability.h"
#include "items/model/ability_slot.h"
#include "items/model/my_abilities.h"
#include "items/views/ability_converter.h"
#include "items/views/ability_screen.h"
#include "items/views/element_panel.h"
#include "net/calls/ability_upgrade_calls.h"
#include "shop/missing_particles/missing_particle_offer.h"
#include "shop/views/currencies.h"

namespace {

// The offer of missing particles can open while the converter is still shown, so it sorts one
// above it. Both sort above the element panel, which uses 6.
constexpr int kConverterOrder = 8;
constexpr int kOfferOrder = 9;
constexpr Vec2 kOfferPlace{0, -249};

void WithCurrencyBar(const auto& change) {
  if (SMainOverlay::IsBuilt()) change(*SMainOverlay::Instance().Currencies);
}

/// After the copy's element has changed, in this order: the derived values, the fighter's and the Dojo's.
void Recalculate() {
  MDomainCache::myAbilities->calculateOther();
  MDomainCache::player->calculateActiveAbilities(MDomainCache::myAbilities).calculateOther();
}

}  // namespace

void EVENT_ABILITY_CONVERT_OPEN::ScriptedEvent() {
  // The converter is static and outlives this command, so a later opening only hands it the new
  // copy and element.
  if (abilityConverter) {
    abilityConverter->SetSharedData(ability, type).Update().Show();
    abilityConverter->Animate();
  } else {
    const Ref<MCanvas> canvas =
        MFactory::NULL_WORLD(cardEnchant->Root())->OverrideSorting(kConverterOrder).AddRaycaster();
    abilityConverter = New<PAbilityConverter>(canvas)->SetSharedData(ability, type).Render().SetName("Convert");
    abilityConverter->Animate();
  }
  // Set on each opening, because the commands keep the copy and element they were built with. A
  // command left from an earlier opening would act on the earlier choice.
  if (type == CONSTANTS_ABILITY::TYPE_DISENCHANT) {
    abilityConverter->SetConfirmEvent(
        New<EVENT_ABILITY_DISENCHANT>(pmsAbility, cardEnchant, ability, abilityConverter));
  } else {
    abilityConverter->SetConfirmEvent(
        New<PIPELINE_ABILITY_CONVERT>(pmsAbility, cardEnchant, card, ability, abilityConverter, type));
  }
}

Routine PIPELINE_ABILITY_CONVERT::iPipeline() {
  const Ref<Ability> copy = MDomainCache::myAbilities->findAbility(ability->getId());
  const int cost = copy->getPreviousCostEchantment();
  Player& player = *MDomainCache::player;
  // Checked before anything changes, so a refusal leaves copy and balances as they were. The
  // refund is paid only further down and does not count here: with a cost of 30 and 20 particles
  // in hand, the offer appears.
  if (!player.hasMoney(cost, enchantment)) {
    missing_particles::Offer(missingParticle, {abilityCardEnchant->Root(), kOfferOrder, kOfferPlace}, cost, enchantment,
                             abilityConverter);
    co_return;
  }
  MAnalyticsEvents::Instance().A_AbilityDowngraded(copy, copy->getEnchantment());
  // The refund is asked for while the copy still has its old element. It may be empty, and then
  // nothing is added.
  if (const Ref<Reward> refund = copy->prepareToConvert()) {
    player.addParticle(refund);
    WithCurrencyBar([&](PCurrencies& bar) { bar.Add(refund->getType(), refund->getCount(), true); });
  }
  // Kept here because setEnchantment() replaces it, and the stat fills still need the old element.
  const std::string oldElement = copy->getEnchantment();
  player.takeMoney(cost, enchantment);
  WithCurrencyBar([&](PCurrencies& bar) { bar.Take(enchantment, cost, true); });
  copy->setEnchantment(enchantment, cost);
  abilityConverter->Hide();
  Recalculate();
  dojo_redraws::AfterAbilityChange(copy, /*withRow=*/false);
  pmsAbility->SetSharedData(copy).Update().AnimateStatsFills(oldElement);
  New<SERVER_EVENT_ABILITY_CONVERT>(copy->getIdAbility(), std::to_string(copy->getAbRow()), enchantment)->Execute();
  // The gem is set one step back and hidden, as the show started below brings it up again. At
  // level 3 the argument is 2.
  pmsAbility->SetSharedData(copy).UpdateGem(copy->getLevel() - 1).HideGem();
  co_await WaitSeconds(0.4f);

  // Only the show of an upgrade: the conversion has been paid, and the level stays.
  New<PIPELINE_ABILITY_ENCHANT>(pmsAbility, abilityCardEnchant, card, copy, enchantment)->Execute();
}

void EVENT_ABILITY_DISENCHANT::ScriptedEvent() {
  const Ref<Ability> copy = MDomainCache::myAbilities->findAbility(ability->getId());
  MAnalyticsEvents::Instance().A_AbilityDowngraded(ability, copy->getEnchantment());
  // The cards to return are worked out before disenchant(), which takes the copy back to its
  // starting level.
  MDomainCache::myAbilities->find(copy->getIdAbility())->wonCards(copy->getPreviousCostCards());
  const std::string oldElement = copy->getEnchantment();
  const Ref<Reward> refund = copy->disenchant();
  copy->calculateOther();
  abilityConverter->Hide();
  abilityCardEnchant->Hide();
  if (refund) {
    MDomainCache::player->addParticle(refund);
    WithCurrencyBar([&](PCurrencies& bar) { bar.Add(refund->getType(), refund->getCount(), true); });
  }
  Recalculate();
  dojo_redraws::AfterAbilityChange(copy, /*withRow=*/false);
  pmsAbility->SetSharedData(copy).Update().AnimateStatsFills(oldElement);
  const auto call = New<SERVER_EVENT_ABILITY_DISENCHANT>(copy->getIdAbility(), copy->getAbRow(), true);
  call->Execute();
  // The wait runs as a routine of its own, so this command returns without holding up the screen.
  MCoroutine::Instance().Init(iUntilConfirmed(call));
}

Routine EVENT_ABILITY_DISENCHANT::iUntilConfirmed(Ref<SERVER_EVENT_ABILITY_DISENCHANT> call) {
  // The call is a parameter taken by value, so the routine keeps its own reference for as long as
  // it waits.
  co_await WaitUntil([&] { return call->CallFinished(); });
  enchant_done = true;
}
