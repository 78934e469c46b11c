// The guide's commands around chests: the boss chest, and the diamonds step that points at the first two stories.
#pragma once

#include "framework/command_kit.h"

class MCanvas;
class PMask;
class TutorialStep;

// TODO(chests): EVENT_TUTORIAL_CHEST(chestSlot, chest), which points the hand at a main-page slot's tutorial chest
// TODO(chests): EVENT_TUTORIAL_MEDAL_CHEST(pChestSlot, chest) and EVENT_TUTORIAL_MEDAL_CHEST_OPEN_END(chestSlot, chest)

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
