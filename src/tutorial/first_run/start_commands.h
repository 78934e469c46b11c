// The first run, from the terms to the question for a name.
#pragma once

#include <string>

#include "framework/command_kit.h"

class PComic;
class PComicPreFight;
class PUsernameChooseNew;

/// Shows a newcomer the terms. For a player who exists and is logged in it only loads the state.
class EVENT_TUTORIAL_START final : public AMScriptableEvent {
 public:
  explicit EVENT_TUTORIAL_START(bool playerExists) : playerExists(playerExists) {}

 private:
  void ScriptedEvent() override;
  Routine iStartTutorial();
  void ShowTerms() const;

  bool playerExists;
};

/// Builds the first fight behind the splash, and then opens the creation scene.
class PIPELINE_TUTORIAL_CONTINUE final : public AMScriptablePipeline {
 public:
  /// The name that is proposed is this one with a number.
  PIPELINE_TUTORIAL_CONTINUE(std::string username, bool playerExists)
      : username(std::move(username)), playerExists(playerExists) {}

 private:
  Routine iPipeline() override;
  void OpenCreation() const;

  std::string username;
  bool playerExists;
};

/// Plays the opening comic, which ends by asking for a name.
class PIPELINE_PLAYER_CREATION_START final : public AMScriptablePipeline {
 public:
  PIPELINE_PLAYER_CREATION_START(Ref<PComic> comic, Ref<PUsernameChooseNew> usernameChoose,
                                 Ref<PComicPreFight> comicPreFight, bool playerExists, bool playerLogged,
                                 std::string username);

 private:
  Routine iPipeline() override;

  Ref<PComic> comic;
  Ref<PUsernameChooseNew> usernameChoose;
  Ref<PComicPreFight> comicPreFight;
  bool playerExists;
  bool playerLogged;
  std::string username;
};
