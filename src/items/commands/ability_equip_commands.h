// Putting an owned move into one of the four equipped slots, and the "use" of any item card.
#pragma once

#include <string>
#include <vector>

#include "framework/events/scriptable_pipeline.h"

class Ability;
class IMStackable;
class Item;
class PBlocker;
class PEquipBackground;

/// The "use" of a catalogue card (`fromCB`), or the "swap" of an equipped one, whose row is `abRow` (−1 for none).
/// It hands the work on to the command it returns.
class EVENT_ITEM_USE final : public AMScriptableEvent {
 public:
  EVENT_ITEM_USE(Ref<Item> item, Ref<IMStackable> contentBox, bool fromCB, int abRow)
      : item(std::move(item)), contentBox(std::move(contentBox)), fromCB(fromCB), abRow(abRow) {}

 private:
  void ScriptedEvent() override {}
  Ref<AMScriptableEvent> SetNext() override;
  Ref<AMScriptableEvent> UseSkin();
  Ref<AMScriptableEvent> UseCharacter();

  Ref<Item> item;
  Ref<IMStackable> contentBox;
  bool fromCB;
  int abRow;
};

/// With `row` −1 the player then chooses the slot on the strip; otherwise the swap box offers what to put into `row`.
/// `middleScreen` is the ability screen that it was begun from, or empty.
class EVENT_ABILITY_EQUIP_BEGIN final : public AMScriptableEvent {
 public:
  EVENT_ABILITY_EQUIP_BEGIN(Ref<Ability> ability, int row, Ref<IMStackable> contentBox,
                            Ref<IMStackable> middleScreen = nullptr)
      : middleScreen(std::move(middleScreen)),
        ability(std::move(ability)),
        row(row),
        contentBox(std::move(contentBox)) {}

 private:
  void ScriptedEvent() override;

  Ref<IMStackable> middleScreen;
  Ref<Ability> ability;
  int row;
  Ref<IMStackable> contentBox;
};

/// Puts the move into the slot at once, then plays the overlay's flight and has the server confirm.
/// `fromActive`: the slot was tapped on the strip; otherwise the move was tapped in the swap box.
class EVENT_ABILITY_CHOSEN final : public AMScriptablePipeline {
 public:
  /// Between the steps of the overlay's flight, in seconds.
  static constexpr float kFromSwapBoxWait = 0.5f;
  static constexpr float kFlightWait = 1;

  EVENT_ABILITY_CHOSEN(int row, Ref<Ability> abilityToEquip, Ref<IMStackable> contentBox,
                       Ref<PEquipBackground> equipBackground, bool fromActive)
      : row(row),
        abilityToEquip(std::move(abilityToEquip)),
        contentBox(std::move(contentBox)),
        equipBackground(std::move(equipBackground)),
        fromActive(fromActive) {}

 private:
  Routine iPipeline() override;
  /// Whether the move went in.
  bool Equip();
  Routine iEquipAbility();

  int row;
  Ref<Ability> abilityToEquip;
  Ref<IMStackable> contentBox;
  Ref<PEquipBackground> equipBackground;
  bool fromActive;
};

/// A tap beside the slots while the player chooses one.
class EVENT_ABILITY_EQUIP_CANCEL final : public AMScriptableEvent {
 public:
  EVENT_ABILITY_EQUIP_CANCEL(const Ref<PEquipBackground>& equipBackground, const Ref<PBlocker>& blocker)
      : equipBackground(equipBackground), blocker(blocker) {}

 private:
  void ScriptedEvent() override;

  // The overlay keeps this command on its own blocker.
  WeakRef<PEquipBackground> equipBackground;
  WeakRef<PBlocker> blocker;
};

/// Equips the copies of a preset, in slot order, without a call of its own: the switch of presets sends one.
class EVENT_SWAP_ALL_ABILITIES final : public AMScriptableEvent {
 public:
  explicit EVENT_SWAP_ALL_ABILITIES(std::vector<std::string> abilities) : abilities(std::move(abilities)) {}

 private:
  void ScriptedEvent() override;

  std::vector<std::string> abilities;
};
