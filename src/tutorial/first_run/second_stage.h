// A second round of the tutorial, with fighters from the server. Only the fight scene's development switches lead here.
#pragma once

#include "framework/views/scene.h"
#include "net/calls/call_bases.h"

class Characters;
class PComic;
class PFighter;

/// Making one starts the round.
class TutorialInit {
 public:
  explicit TutorialInit(bool initAll);

 private:
  static void InitScene();
  static Routine iStartTutorial();
};

/// Shows the comic before the guest's bout, or only fetches the fighters.
class STutorialLoadingScreen final : public AMScene<STutorialLoadingScreen> {
 public:
  using AMScene::AMScene;

  STutorialLoadingScreen& SetupRoot() override;

  Ref<PFighter> playerL;
  Ref<PFighter> playerR;

 private:
  void Compose() override;
  Routine iStartTutorialLoadingScreen();
  void PlayComic();

  Ref<PComic> comic;
};

class EVENT_SHOW_TUTORIAL_FIGHT final : public AMScriptableEvent {
 public:
  explicit EVENT_SHOW_TUTORIAL_FIGHT(Ref<PComic> comic) : comic(std::move(comic)) {}

 private:
  void ScriptedEvent() override;

  Ref<PComic> comic;
};

/// Fills the cache's `tutorialPlayer`.
class SERVER_EVENT_GET_TUTORIAL_FIGHT_PLAYER final : public AmServerDependantCall {
 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

/// Fills the cache's `tutorialAi`, and builds the fight.
class SERVER_EVENT_GET_TUTORIAL_FIGHT_AI final : public AmServerDependantCall {
 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};

class SERVER_EVENT_GET_TUTORIAL_CHARACTERS final : public AmServerDependantCall {
 public:
  /// The starters; empty until the call has succeeded.
  const Ref<Characters>& GetCharacters() const { return characters; }

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  Ref<Characters> characters;
};
