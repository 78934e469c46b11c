// Upgrading a copy of a move with an element: the element panel, the offer, the upgrade and its animation.
#pragma once

#include <string>

#include "framework/events/scriptable_pipeline.h"

class Ability;
class ItemCard;
class PAbilityCard;
class PAbilityCardEnchant;
class PItemInfo;
class PMissingParticleOffer;
class PMSAbility;

/// The tap on the large card. A copy with an element has it offered a moment later.
class EVENT_ABILITY_ENCHANT_OPEN final : public AMScriptableEvent {
 public:
  EVENT_ABILITY_ENCHANT_OPEN(Ref<PMSAbility> pmsAbility, Ref<PAbilityCard> abilityCard, Ref<Ability> ability)
      : pmsAbility(std::move(pmsAbility)), abilityCard(std::move(abilityCard)), ability(std::move(ability)) {}

  /// The one panel, built on first use under the large card.
  static inline Ref<PAbilityCardEnchant> cardEnchant;

 private:
  void ScriptedEvent() override;

  Ref<PMSAbility> pmsAbility;
  Ref<PAbilityCard> abilityCard;
  Ref<Ability> ability;
};

class PIPELINE_ABILITY_ENCHANT_AUTO_OFFER final : public AMScriptablePipeline {
 public:
  PIPELINE_ABILITY_ENCHANT_AUTO_OFFER(Ref<PAbilityCardEnchant> cardEnchant, Ref<PAbilityCard> card,
                                      Ref<PMSAbility> pmsAbility, Ref<Ability> ability, bool hasCards)
      : cardEnchant(std::move(cardEnchant)),
        card(std::move(card)),
        pmsAbility(std::move(pmsAbility)),
        ability(std::move(ability)),
        hasCards(hasCards) {}

 private:
  Routine iPipeline() override;

  Ref<PAbilityCardEnchant> cardEnchant;
  Ref<PAbilityCard> card;
  Ref<PMSAbility> pmsAbility;
  Ref<Ability> ability;
  bool hasCards;
};

/// A gem of the panel: its element's upgrade button, or the conversion to it when the copy has another element.
class EVENT_ABILITY_OFFER_ENCHANT final : public AMScriptableEvent {
 public:
  EVENT_ABILITY_OFFER_ENCHANT(Ref<PAbilityCardEnchant> abilityCardEnchant, Ref<PMSAbility> pmsAbility,
                              Ref<PAbilityCard> card, Ref<Ability> ability, std::string type)
      : abilityCardEnchant(std::move(abilityCardEnchant)),
        card(std::move(card)),
        ability(std::move(ability)),
        pmsAbility(std::move(pmsAbility)),
        type(std::move(type)) {}

 private:
  void ScriptedEvent() override;

  Ref<PAbilityCardEnchant> abilityCardEnchant;
  Ref<PAbilityCard> card;
  Ref<Ability> ability;
  Ref<PMSAbility> pmsAbility;
  std::string type;
};

/// Checks cards, particles and level; then changes the copy, the balances and the screens at once, and has the server
/// confirm. The server's answer is not awaited: a refusal reloads the player's data.
class EVENT_ABILITY_ENCHANT final : public AMScriptableEvent {
 public:
  EVENT_ABILITY_ENCHANT(Ref<PMSAbility> pmsAbility, Ref<PAbilityCardEnchant> abilityCardEnchant, Ref<PAbilityCard> card,
                        Ref<Ability> abilityForEnchanting, std::string enchantType)
      : abilityForEnchanting(std::move(abilityForEnchanting)),
        pmsAbility(std::move(pmsAbility)),
        enchantType(std::move(enchantType)),
        abilityCardEnchant(std::move(abilityCardEnchant)),
        card(std::move(card)) {}

  /// The offer of missing particles of this command, built on first use under the panel.
  static inline Ref<PMissingParticleOffer> missingParticle;

 private:
  void ScriptedEvent() override;

  Ref<Ability> abilityForEnchanting;
  Ref<PMSAbility> pmsAbility;
  std::string enchantType;
  Ref<PAbilityCardEnchant> abilityCardEnchant;
  Ref<PAbilityCard> card;
};

/// The gem fills and flashes, the stats grow. Whatever stops it, the screen, the card and the panel take taps again.
class PIPELINE_ABILITY_ENCHANT final : public AMScriptablePipeline {
 public:
  PIPELINE_ABILITY_ENCHANT(Ref<PMSAbility> pmsAbility, Ref<PAbilityCardEnchant> abilityCardEnchant,
                           Ref<PAbilityCard> card, Ref<Ability> ability, std::string enchantType)
      : pmsAbility(std::move(pmsAbility)),
        abilityCardEnchant(std::move(abilityCardEnchant)),
        card(std::move(card)),
        ability(std::move(ability)),
        enchantType(std::move(enchantType)) {}

 private:
  Routine iPipeline() override;

  Ref<PMSAbility> pmsAbility;
  Ref<PAbilityCardEnchant> abilityCardEnchant;
  Ref<PAbilityCard> card;
  Ref<Ability> ability;
  std::string enchantType;
};

/// The dark sheet behind the panel.
class EVENT_ABILITY_ENCHANT_CLOSE final : public AMScriptableEvent {
 public:
  explicit EVENT_ABILITY_ENCHANT_CLOSE(Ref<PAbilityCardEnchant> enchantHolder)
      : enchantHolder(std::move(enchantHolder)) {}

 private:
  void ScriptedEvent() override;

  Ref<PAbilityCardEnchant> enchantHolder;
};

/// The item info's short show after a character or skin was upgraded. A reload that stops it gives the taps back.
class PIPELINE_ITEM_AFTER_UPGRADE final : public AMScriptablePipeline {
 public:
  PIPELINE_ITEM_AFTER_UPGRADE(Ref<ItemCard> itemCard, Ref<PItemInfo> itemInfo)
      : itemInfo(std::move(itemInfo)), itemCard(std::move(itemCard)) {}

 private:
  Routine iPipeline() override;

  Ref<PItemInfo> itemInfo;
  Ref<ItemCard> itemCard;
};
