// Creating the newcomer's account.
#pragma once

#include <string>

#include "framework/events/scriptable_pipeline.h"
#include "net/calls/call_bases.h"

class PCharacterChooserNew;
class PComicPreFight;

/// Creates the player with this starter, and leads on to the first fight. If the server will not, the page is unlocked
/// for another try.
class PIPELINE_CHARACTER_CHOOSE_CONFIRM final : public AMScriptablePipeline {
 public:
  /// Whether the new player replaces an account that the game-services identity has already.
  static inline bool OVERRIDEACCOUNT = false;

  PIPELINE_CHARACTER_CHOOSE_CONFIRM(Ref<PCharacterChooserNew> pCharacterChooser, Ref<PComicPreFight> pComicPreFight,
                                    std::string id)
      : pCharacterChooser(std::move(pCharacterChooser)), pComicPreFight(std::move(pComicPreFight)), id(std::move(id)) {}

 private:
  Routine iPipeline() override;
  static Routine iLinkAccount();

  Ref<PCharacterChooserNew> pCharacterChooser;
  Ref<PComicPreFight> pComicPreFight;
  std::string id;
};

/// Sends the stored name and country. The created player goes into the cache.
class SERVER_EVENT_CREATE_NEW_PLAYER final : public AmServerDependantCall {
 public:
  explicit SERVER_EVENT_CREATE_NEW_PLAYER(std::string chosenChar) : chosenChar(std::move(chosenChar)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  std::string chosenChar;
};
