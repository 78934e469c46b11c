// The player's saved loadouts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "domain/model/item_collection.h"

class Ability;
class Character;

/// A character and four abilities. Its id is its place among the presets: "0", "1", "2".
class Preset final : public BaseObject {
 public:
  const std::string& getCharacter() const { return characterId; }
  /// The ids of the copies, in slot order.
  const std::vector<std::string>& getAbilities() const { return abilities; }
  Preset& swapCharacter(const Ref<Character>& character);
  Preset& swapAbility(const Ref<Ability>& ability, int row);

  bool isActive() const { return active; }
  void setIsActive(bool value) { active = value; }
  bool isLocked() const { return locked; }
  void unlock() { locked = false; }
  int getPrice() const { return price; }
  bool isFree() const { return price == 0; }
  /// The belt that unlocks a free preset.
  const std::string& getBelt() const { return availableAtBelt; }
  bool isFromBelt(std::string_view belt) const { return availableAtBelt == belt; }

 private:
  void Describe(Fields& fields) override;

  std::string characterId;
  std::vector<std::string> abilities;
  bool active = false;
  bool locked = false;
  std::string availableAtBelt;
  int price = 0;
};

class Presets final : public ItemCollection<Preset> {
 public:
  static inline bool presetChanged = false;

  explicit Presets(List collection = {}, int limit = 0) : ItemCollection(std::move(collection)), limit(limit) {}

  int getLimit() const { return limit; }
  Ref<Preset> getByPresetId(std::string_view presetId) const { return find(presetId); }
  void setNewActive(std::string_view presetId);
  /// Whether exactly one preset is unlocked.
  bool hasOnlyOne() const;
  /// Unlocks the free presets of a belt.
  Presets& gotNewBelt(std::string_view belt);
  /// The player's second and third characters each move into a preset of their own.
  void gotNewCharacter(const Ref<Character>& character, int ownedCharacters);

  int getFightOfferState() const { return fightOfferState; }
  void setFightOfferState(int value) { fightOfferState = value; }
  int getCustOfferState() const { return custOfferState; }
  void setCustOfferState(int value) { custOfferState = value; }
  /// The preset that was last switched to; empty until the first switch.
  const std::string& getCurrentActive() const { return currentActive; }
  void setCurrentActive(std::string presetId) { currentActive = std::move(presetId); }

 private:
  int limit;
  int fightOfferState = 0;
  int custOfferState = 0;
  std::string currentActive;
};
