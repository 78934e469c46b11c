// Commands that open the card info popup. Each class keeps one popup for all its items.
#pragma once

#include "framework/events/scriptable_event.h"

class Item;
class MEntity;
class PBattleDeckCardInfo;

/// Over the whole screen. A preview is of a catalogue item, and shows the player's own copy if there is one.
class EVENT_BATTLE_DECK_CARD_SHOW_INFO final : public AMScriptableEvent {
 public:
  EVENT_BATTLE_DECK_CARD_SHOW_INFO(Ref<Item> item, bool preview) : item(std::move(item)), preview(preview) {}

 private:
  void ScriptedEvent() override;

  static inline Ref<PBattleDeckCardInfo> cardInfo;
  Ref<Item> item;
  bool preview;
};

/// Inside another popup. The root counts only when the card info has to be built.
class EVENT_BATTLE_DECK_CARD_SHOW_OVERLAY final : public AMScriptableEvent {
 public:
  EVENT_BATTLE_DECK_CARD_SHOW_OVERLAY(Ref<Item> item, Ref<MEntity> root)
      : root(std::move(root)), item(std::move(item)) {}

 private:
  void ScriptedEvent() override;

  static inline Ref<PBattleDeckCardInfo> cardInfo;
  Ref<MEntity> root;
  Ref<Item> item;
};
