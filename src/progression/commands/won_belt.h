// What follows the win over a belt's last boss.
#pragma once

#include <string>

#include "net/calls/call_bases.h"

class PlayerWonBelt;
class PWinningScreen;

/// Replaces the player, the tournaments, the shop and the daily rewards by those of the next belt, and puts the won
/// belt on the fighter. It redraws nothing. When it fails, the game reloads instead.
class SERVER_EVENT_WON_BELT final : public AmServerDependantThreadCall {
 public:
  explicit SERVER_EVENT_WON_BELT(std::string beltId) : beltId(std::move(beltId)) {}

  void CallBack() override;

 private:
  void PrepareRequest() override;
  void CallRest() override;
  /// The same four records, one after the other.
  void CallSockets() override;
  Routine iCallSockets();

  std::string beltId;
  Ref<MRequest<PlayerWonBelt>> request;
};

/// Leaves the win screen for the all-progress screen, which scrolls on to the new belt.
class EVENT_NEW_BELT final : public AMScriptableEvent {
 public:
  EVENT_NEW_BELT(Ref<PWinningScreen> winningScreen, std::string belt)
      : winningScreen(std::move(winningScreen)), belt(std::move(belt)) {}

 private:
  void ScriptedEvent() override;

  Ref<PWinningScreen> winningScreen;
  std::string belt;
};
