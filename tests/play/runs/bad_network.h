// A network and a server that go wrong at random.
#pragma once

#include "host/http/http.h"
#include "play/runs/dice.h"

class LockstepTransport;

/// While one lives, answers come late, and some are refusals, failures or garbage. A request may go wrong before the
/// server has heard of it or after, and trouble comes in spells, so that all tries of one request can fail.
class BadNetwork {
 public:
  BadNetwork(LockstepTransport& transport, int seed);
  BadNetwork(const BadNetwork&) = delete;
  ~BadNetwork();

 private:
  bool GoesWrong();
  host::HttpResponse BadAnswer();

  LockstepTransport& transport;
  Dice dice;
  int spellLeft = 0;
};
