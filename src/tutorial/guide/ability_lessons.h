// The lessons of the ability cards: equip a move, and enchant one.
#pragma once

#include <string>

#include "tutorial/guide/sequence.h"

/// Has the player put "ab_23" into one of the four equipped slots.
class EVENT_TUTORIAL_ABILITY_EQUIP final : public PIPELINE_TUTORIAL_SEQUENCE {
 public:
  static constexpr const char* kMove = "ab_23";

  /// The slot to point at when every equipped move is enchanted already.
  explicit EVENT_TUTORIAL_ABILITY_EQUIP(int strikeToHighLight) : strikeToHighLight(strikeToHighLight) {}

 private:
  void ScriptedEvent() override;
  Routine iPhaseTwo() override;
  Routine iPhaseThree();
  static bool Equipped();

  int strikeToHighLight;
  int strikeNotEnchanted = -1;
  float posXPCB = 0;
  float posYPCB = 0;
};

/// Has the player enchant equipped moves until three are enchanted, or no element has 200 particles left.
class EVENT_TUTORIAL_ENCHANT final : public PIPELINE_TUTORIAL_SEQUENCE {
 public:
  /// The slot where the search for one to enchant begins.
  explicit EVENT_TUTORIAL_ENCHANT(int strikeToHighLight) : strikeToHighLight(strikeToHighLight) {}

  static bool GoalIsMet();
  /// Not enchanted, cheap enough for the lesson, and with the cards for it.
  static bool CanEnchant(int slot);

 private:
  void ScriptedEvent() override;
  Routine iPhaseTwo() override;
  Routine iPhaseThree();
  /// Where the hand goes on a catalogue card's options, if that card still serves.
  bool PointAtCatalogueCard();
  /// At the back button of the ability screen.
  void PointAtTheWayBack();

  int strikeToHighLight;
  float posXPCB = 0;
  float posYPCB = 0;
};
