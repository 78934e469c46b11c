// The lessons of the kimono, gloves and feet, of the character card and of the block.
#pragma once

#include "tutorial/guide/sequence.h"

/// Has the player replace the default kimono, gloves and feet with won ones. It ends basic training.
class EVENT_TUTORIAL_SKIN_BIND final : public PIPELINE_TUTORIAL_SEQUENCE {
 public:
  /// 0 kimono, 1 gloves, 2 feet.
  explicit EVENT_TUTORIAL_SKIN_BIND(int skinToHighlight) : skinToHighlight(skinToHighlight) {}

  /// Whether that slot wears a default piece.
  static bool IsDefault(int slot);
  /// Whether it does, and the player has won a piece of its kind to put there.
  static bool CanBind(int slot);
  /// The first slot that can be bound, else the first default one, else the feet.
  static int FirstDefaultSlot();

 private:
  void ScriptedEvent() override;
  Routine iPhaseTwo() override;
  Routine iPhaseThree();
  Routine iPhaseFour();
  bool TappedInCatalogue() const { return posYPCB > 0; }
  static bool Swapping();
  static bool CatalogueIsOpen();

  int skinToHighlight;
  float posXPCB = 0;
  float posYPCB = 0;
};

/// Has the player upgrade the first owned character with its cards.
class EVENT_TUTORIAL_CHARACTER_ENCHANT final : public PIPELINE_TUTORIAL_SEQUENCE {
 public:
  static bool CanUpgrade();

 private:
  void ScriptedEvent() override;
  Routine iPhaseTwo() override;
  Routine iPhaseThree();
  bool TapCounts() const;
  static bool HasCards();
  static bool InfoIsOpen();

  float posXPCB = 0;
  float posYPCB = 0;
};

/// Has the player upgrade the block, under a sheet that leaves only the block card and its popup to tap.
class EVENT_TUTORIAL_BLOCK final : public PIPELINE_TUTORIAL_SEQUENCE {
 public:
  static bool HasHighlight();
  static bool CanUpgrade();

 private:
  void ScriptedEvent() override;
  Routine iPhaseTwo() override;
  /// Once the block is upgraded: the hand on the popup's sheet until the popup is closed, then the finish.
  static Routine iClosePopup();
  static bool PopupIsOpen();
};
