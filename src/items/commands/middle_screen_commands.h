// Opening the detail view of an item from its card, and closing the ability screen.
#pragma once

#include "framework/events/scriptable_event.h"

class Ability;
class IMStackable;
class Item;
class ItemCard;
class PMSAbility;

/// The "info" of any card: the ability screen, the item info or the elixir info, by the kind of item.
class EVENT_MIDDLESCREEN_CHOOSE final : public AMScriptableEvent {
 public:
  EVENT_MIDDLESCREEN_CHOOSE(Ref<Item> item, Ref<IMStackable> contentBox)
      : item(std::move(item)), contentBox(std::move(contentBox)) {}

 private:
  void ScriptedEvent() override;

  Ref<Item> item;
  Ref<IMStackable> contentBox;
};

/// In place of the page, the navigation bar and swiping.
class EVENT_MIDDLESCREEN_ABILITY_OPEN final : public AMScriptableEvent {
 public:
  EVENT_MIDDLESCREEN_ABILITY_OPEN(Ref<Ability> ability, Ref<IMStackable> contentBox)
      : ability(std::move(ability)), contentBox(std::move(contentBox)) {}

  /// The one ability screen, built on first use.
  static inline Ref<PMSAbility> pmsAbility;

 private:
  void ScriptedEvent() override;

  Ref<Ability> ability;
  Ref<IMStackable> contentBox;
};

/// Brings the page back. Without a screen it only does that, as when an equip begins from a catalogue card.
class EVENT_MIDDLESCREEN_ABILITY_HIDE final : public AMScriptableEvent {
 public:
  explicit EVENT_MIDDLESCREEN_ABILITY_HIDE(Ref<IMStackable> pmsAbility) : pmsAbility(std::move(pmsAbility)) {}

 private:
  void ScriptedEvent() override;

  Ref<IMStackable> pmsAbility;
};

/// An arrow of the ability screen, to the previous or the next owned copy.
class EVENT_ABILITY_NEXT final : public AMScriptableEvent {
 public:
  EVENT_ABILITY_NEXT(Ref<Ability> ability, Ref<IMStackable> pmsAbility)
      : ability(std::move(ability)), pmsAbility(std::move(pmsAbility)) {}

 private:
  void ScriptedEvent() override;

  Ref<Ability> ability;
  Ref<IMStackable> pmsAbility;
};

/// The popup of a character or a skin, with the use and upgrade that suit it.
class EVENT_ITEM_INFO_OPEN final : public AMScriptableEvent {
 public:
  EVENT_ITEM_INFO_OPEN(Ref<ItemCard> itemCard, Ref<IMStackable> contentBox)
      : itemCard(std::move(itemCard)), contentBox(std::move(contentBox)) {}

 private:
  void ScriptedEvent() override;

  Ref<ItemCard> itemCard;
  Ref<IMStackable> contentBox;
};
