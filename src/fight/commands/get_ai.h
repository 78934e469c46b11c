// Finds the opponent for a tournament's next fight.
#pragma once

#include "net/calls/call_bases.h"

class Ai;
class Tournament;

/// Asks the server only for a level whose opponent is not cached. The opponent becomes `MDomainCache::currentAi` and
/// the call's response.
class SERVER_EVENT_GET_AI final : public AmServerDependantCall {
 public:
  explicit SERVER_EVENT_GET_AI(Ref<Tournament> tournament) : tournament(std::move(tournament)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
  /// Completes at once with an opponent that the cache holds already.
  bool FoundCached();
  void Ask(const Ref<MRequest<Ai>>& request);
  void Complete(const Ref<Ai>& opponent);

  Ref<Tournament> tournament;
};
