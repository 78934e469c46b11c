// Where the domain reaches the screens: what the rewards change that the dojo and the main menu show. The application
// installs these; one that is not installed does nothing. Each is called once the cache holds the change.
#pragma once

#include <functional>

#include "host/core/ref.h"

class Ability;
class AbilitySlot;
class Character;
class Skin;

struct DomainHooks {
  /// A move's slot won cards but no new copy.
  static inline std::function<void(const Ref<AbilitySlot>& slot)> abilityCardsWon;
  /// A slot gained a copy of its move, in the row given.
  static inline std::function<void(const Ref<Ability>& copy, const Ref<AbilitySlot>& slot, int row)> abilityCopyAdded;
  static inline std::function<void(const Ref<Character>& character)> characterAdded;
  /// An owned character's count went up.
  static inline std::function<void(const Ref<Character>& character)> ownedCharacterCounted;
  /// The character in use is now this copy.
  static inline std::function<void(const Ref<Character>& character)> characterInUseChanged;
  /// Follows every character reward, new or owned.
  static inline std::function<void(const Ref<Character>& character)> characterCardChanged;
  static inline std::function<void(const Ref<Skin>& skin)> skinAdded;
  static inline std::function<void(const Ref<Skin>& skin)> ownedSkinCounted;
  /// Follows every skin reward, new or owned, but for belts.
  static inline std::function<void(const Ref<Skin>& skin)> skinCardChanged;
  static inline std::function<void(const Ref<Skin>& belt)> beltAdded;
  /// An elixir's count went up; `inCatalogue` when its set in the catalogue did too.
  static inline std::function<void(bool inCatalogue)> elixirsCounted;
  /// Currencies or medals came, but for the tutorial's first medal.
  static inline std::function<void()> balancesChanged;
  /// The medal chests were refreshed and sorted again.
  static inline std::function<void()> medalChestsSorted;
};
