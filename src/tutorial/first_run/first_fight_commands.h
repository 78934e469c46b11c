// The way into the first fight, and from its win screen to the menus.
#pragma once

#include "framework/command_kit.h"

class PComic;
class PComicPreFight;
class PWinningScreen;

/// Plays the last comic, with the newcomer's name in it, and then shows the fight that waits behind it.
class PIPELINE_START_TUTORIAL_FIGHT final : public AMScriptablePipeline {
 public:
  PIPELINE_START_TUTORIAL_FIGHT(Ref<PComic> comic, Ref<PComicPreFight> comicPreFight)
      : comic(std::move(comic)), comicPreFight(std::move(comicPreFight)) {}

 private:
  Routine iPipeline() override;
  Routine iPlayComic();

  Ref<PComic> comic;
  Ref<PComicPreFight> comicPreFight;
};

/// The first run's own menu builder. Unlike that of a later start, it shows the menus even if a scene fails to build.
class PIPELINE_AFTER_FIRST_TUTORIAL_FIGHT final : public AMScriptablePipeline {
 public:
  explicit PIPELINE_AFTER_FIRST_TUTORIAL_FIGHT(Ref<PWinningScreen> winningScreen)
      : winningScreen(std::move(winningScreen)) {}

 private:
  Routine iPipeline() override;
  static void BuildMenus();
  void ClearFirstRun() const;

  Ref<PWinningScreen> winningScreen;
};
