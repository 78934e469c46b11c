// Rebuild the content-box models in the cache from a catalogue and from what the player owns.
#pragma once

#include "framework/events/scriptable_event.h"

class Abilities;
class Character;
class Skins;
template <class T>
class ItemCollection;

class EVENT_ABILITIES_REFRESH final : public AMScriptableEvent {
 public:
  explicit EVENT_ABILITIES_REFRESH(Ref<ItemCollection<Abilities>> allAbilities)
      : allAbilities(std::move(allAbilities)) {}

 private:
  void ScriptedEvent() override;

  Ref<ItemCollection<Abilities>> allAbilities;
};

class EVENT_CHARACTERS_REFRESH final : public AMScriptableEvent {
 public:
  explicit EVENT_CHARACTERS_REFRESH(Ref<ItemCollection<ItemCollection<Character>>> allCharacters)
      : allCharacters(std::move(allCharacters)) {}

 private:
  void ScriptedEvent() override;

  Ref<ItemCollection<ItemCollection<Character>>> allCharacters;
};

/// The pieces that came with the player's character count as owned too.
class EVENT_SKINS_REFRESH final : public AMScriptableEvent {
 public:
  explicit EVENT_SKINS_REFRESH(Ref<ItemCollection<Skins>> poolSkins) : poolSkins(std::move(poolSkins)) {}

 private:
  void ScriptedEvent() override;

  Ref<ItemCollection<Skins>> poolSkins;
};
