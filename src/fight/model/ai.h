// A computer opponent.
#pragma once

#include <string>

#include "fight/model/fighter_base.h"

/// The weights of the sum by which an opponent decides what to do.
struct AiPonders {
  double agressive = 0;
  double dangerZone = 0;
  double inDistance = 0;
  double playerInRange = 0;
  double playerState = 0;
  double strongerElement = 0;
};

/// A loadout that stands on the right, with the pace and the weights of its decisions.
class Ai final : public FighterBase {
 public:
  Ai();
  /// Throws unless the loadout is complete.
  Ai(const std::string& idAi, Ref<Character> character, AbilityList activeAbilities, int blockLvl, std::string lvl,
     int dumbLevel, double timeToWait, const AiPonders& ponders);

  Vec2 getStartingPosition() const override;
  Vec2 getStartingPositionTut() const override;
  Color getRangeIndicatorColor() const override { return {255, 0, 0}; }
  std::string ToString() const;

  /// Whether it has a character and four abilities. The server's record is read unchecked, so ask before a fight.
  bool canFight() const;

  /// Its key in the cache of opponents.
  const std::string& getLvl() const { return lvl; }
  void setLvl(std::string value) { lvl = std::move(value); }
  bool isOfLvl(std::string_view aiLvl) const { return lvl == aiLvl; }

  /// How much chance there is in its decisions. 0 marks a boss, who follows routines and does not wait.
  int getDumbLevel() const { return dumbLevel; }
  double getTimeToWait() const { return dumbLevel == 0 ? 0 : timeToWait; }
  double getPonderAgressive() const { return ponders.agressive; }
  double getPonderDangerZone() const { return ponders.dangerZone; }
  double getPonderInDistance() const { return ponders.inDistance; }
  double getPonderPlayerInRange() const { return ponders.playerInRange; }
  double getPonderPlayerState() const { return ponders.playerState; }
  double getPonderStrongerElement() const { return ponders.strongerElement; }

  Ai& calculateOther();
  /// These three serve the fight console.
  Ai& equipCharacter(const Ref<Character>& newCharacter);
  Ai& swapAbility(const Ref<Ability>& ability, int row);
  void enchantActiveAbility(std::string_view copyId, std::string_view enchantType);

 private:
  void Describe(Fields& fields) override;
  void AfterRead() override;

  std::string idAi;
  /// What it came with. Only its text shows these; a new character is equipped on the loadout alone.
  Ref<Character> character;
  int blockLvl = 0;
  std::string lvl;
  int dumbLevel = 0;
  double timeToWait = 0;
  AiPonders ponders;
};
