// The guide's commands around chests: the boss chest, and the diamonds step that points at the first two stories.
#pragma once

#include "framework/command_kit.h"

class Chest;
class ChestMedal;
class MCanvas;
class PChestSlot;
class PChestSlotMedal;
class PMask;
class TutorialStep;

/// Points the hand at a main-page slot's tutorial chest, locks FIGHT, and has a tap on the slot open the chest the
/// tutorial's way. The slot's view executes it whenever it draws a queue that holds a tutorial chest.
class EVENT_TUTORIAL_CHEST final : public AMScriptableEvent {
 public:
  EVENT_TUTORIAL_CHEST(Ref<PChestSlot> chestSlot, Ref<Chest> chest)
      : chestSlot(std::move(chestSlot)), chest(std::move(chest)) {}

  /// Where the slots stand, by their ids. Nothing reads it.
  float getPositionBySlot() const;

 private:
  void ScriptedEvent() override;
  /// Nothing starts it.
  Routine iOverrideChestLayer();

  Ref<PChestSlot> chestSlot;
  Ref<Chest> chest;
};

/// Raises a mask over the medal chest's button. Nothing creates it yet.
class EVENT_TUTORIAL_MEDAL_CHEST final : public AMScriptableEvent {
 public:
  EVENT_TUTORIAL_MEDAL_CHEST(Ref<PChestSlotMedal> pChestSlot, Ref<ChestMedal> chest)
      : pChestSlot(std::move(pChestSlot)), chest(std::move(chest)) {}

 private:
  void ScriptedEvent() override;
  Routine iLiftTheButton();

  Ref<PChestSlotMedal> pChestSlot;
  Ref<ChestMedal> chest;
};

/// Pays the medal chest's medals, takes the mask away, resumes the guide and opens the chest's reward screen.
class EVENT_TUTORIAL_MEDAL_CHEST_OPEN_END final : public AMScriptableEvent {
 public:
  EVENT_TUTORIAL_MEDAL_CHEST_OPEN_END(Ref<PChestSlotMedal> chestSlot, Ref<ChestMedal> chest)
      : chestSlot(std::move(chestSlot)), chest(std::move(chest)) {}

 private:
  void ScriptedEvent() override;
  Ref<AMScriptableEvent> SetNext() override;

  Ref<PChestSlotMedal> chestSlot;
  Ref<ChestMedal> chest;
};

/// Once the chest row has had its say and every slot is empty, the guide resumes. Nothing creates it yet.
class EVENT_TUTORIAL_BOSS_CHEST final : public AMScriptableEvent {
 private:
  void ScriptedEvent() override;
  Routine iBossChest();
};

/// Points at the first story and then the second with a mask of its own, and then gives the whole menu back. Nothing
/// creates it yet.
class EVENT_TUTORIAL_DIAMONDS final : public AMScriptableEvent {
 public:
  EVENT_TUTORIAL_DIAMONDS(Ref<TutorialStep> tutorialStep, Ref<PMask> mask, Ref<MCanvas> canvas)
      : tutorialStep(std::move(tutorialStep)), mask(std::move(mask)), canvas(std::move(canvas)) {}

 private:
  void ScriptedEvent() override;
  Routine iWaitForTheStories();
  Routine iPointAtTheSecondStory();
  Routine iGiveTheMenuBack();

  Ref<TutorialStep> tutorialStep;
  Ref<PMask> mask;
  Ref<MCanvas> canvas;
};
