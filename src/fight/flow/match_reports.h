// Tells the server how a match ended.
#pragma once

#include <string>

#include "net/calls/call_bases.h"

class PFightUI;
class PPlayer;
class Reward;
class Tournament;
template <class T>
class ItemCollection;

/// Applies the rewards of the answer and brings up the win screen. With `endless` they are only put aside for the end
/// of the run, and the display and the fighters may be empty.
class SERVER_EVENT_WIN_MATCH final : public AmServerDependantCall {
 public:
  SERVER_EVENT_WIN_MATCH(Ref<PFightUI> fightUI, Ref<Tournament> tournament, Ref<PPlayer> playerL, Ref<PPlayer> playerR,
                         bool endless);

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
  void Report(const Ref<MRequest<ItemCollection<Reward>>>& request);
  Routine iResolveRewards(Ref<ItemCollection<Reward>> answer);

  Ref<PFightUI> fightUI;
  Ref<Tournament> tournament;
  Ref<PPlayer> playerL;
  Ref<PPlayer> playerR;
  bool endless;
};

/// Any answer closes the device's record of the match.
class SERVER_EVENT_LOSE final : public AMServerCallBoolEvent {
 public:
  SERVER_EVENT_LOSE(const Ref<Tournament>& tournament, bool outcome);
  SERVER_EVENT_LOSE(std::string id, std::string belt, bool outcome);

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
  void onSuccess(MRequest<bool>& request) override;

  std::string id;
  std::string belt;
};

/// Books a loss in the tournament and in the player's count, and reports it.
void RecordLoss(const Ref<Tournament>& tournament);
