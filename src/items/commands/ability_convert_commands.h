// Changing the element of an upgraded copy of a move, or taking it off.
#pragma once

#include <string>

#include "framework/events/scriptable_pipeline.h"

class Ability;
class PAbilityCard;
class PAbilityCardEnchant;
class PAbilityConverter;
class PMissingParticleOffer;
class PMSAbility;
class SERVER_EVENT_ABILITY_DISENCHANT;

/// Another element's gem, or the disenchant button with "no".
class EVENT_ABILITY_CONVERT_OPEN final : public AMScriptableEvent {
 public:
  EVENT_ABILITY_CONVERT_OPEN(Ref<PAbilityCardEnchant> cardEnchant, Ref<PMSAbility> pmsAbility, Ref<PAbilityCard> card,
                             Ref<Ability> ability, std::string type)
      : cardEnchant(std::move(cardEnchant)),
        pmsAbility(std::move(pmsAbility)),
        card(std::move(card)),
        ability(std::move(ability)),
        type(std::move(type)) {}

  /// The one converter, built on first use under the panel.
  static inline Ref<PAbilityConverter> abilityConverter;

 private:
  void ScriptedEvent() override;

  Ref<PAbilityCardEnchant> cardEnchant;
  Ref<PMSAbility> pmsAbility;
  Ref<PAbilityCard> card;
  Ref<Ability> ability;
  std::string type;
};

/// Gives back what the old element put aside, pays the copy's levels again in the new one, and plays the upgrade's
/// animation. It does not upgrade: the level stays.
class PIPELINE_ABILITY_CONVERT final : public AMScriptablePipeline {
 public:
  PIPELINE_ABILITY_CONVERT(Ref<PMSAbility> pmsAbility, Ref<PAbilityCardEnchant> abilityCardEnchant,
                           Ref<PAbilityCard> card, Ref<Ability> ability, Ref<PAbilityConverter> abilityConverter,
                           std::string enchantment)
      : ability(std::move(ability)),
        abilityCardEnchant(std::move(abilityCardEnchant)),
        card(std::move(card)),
        pmsAbility(std::move(pmsAbility)),
        abilityConverter(std::move(abilityConverter)),
        enchantment(std::move(enchantment)) {}

  static inline Ref<PMissingParticleOffer> missingParticle;

 private:
  Routine iPipeline() override;

  Ref<Ability> ability;
  Ref<PAbilityCardEnchant> abilityCardEnchant;
  Ref<PAbilityCard> card;
  Ref<PMSAbility> pmsAbility;
  Ref<PAbilityConverter> abilityConverter;
  std::string enchantment;
};

/// Back to the starting level with no element; the cards and the particles put aside come back.
class EVENT_ABILITY_DISENCHANT final : public AMScriptableEvent {
 public:
  EVENT_ABILITY_DISENCHANT(Ref<PMSAbility> pmsAbility, Ref<PAbilityCardEnchant> abilityCardEnchant,
                           Ref<Ability> ability, Ref<PAbilityConverter> abilityConverter)
      : ability(std::move(ability)),
        abilityCardEnchant(std::move(abilityCardEnchant)),
        pmsAbility(std::move(pmsAbility)),
        abilityConverter(std::move(abilityConverter)) {}

  /// Turns true once the server call is over, whatever it answered.
  bool IsDone() const { return enchant_done; }

 private:
  void ScriptedEvent() override;
  Routine iUntilConfirmed(Ref<SERVER_EVENT_ABILITY_DISENCHANT> call);

  Ref<Ability> ability;
  Ref<PAbilityCardEnchant> abilityCardEnchant;
  Ref<PMSAbility> pmsAbility;
  Ref<PAbilityConverter> abilityConverter;
  bool enchant_done = false;
};
