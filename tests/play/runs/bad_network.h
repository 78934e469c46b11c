// A network and a server that go wrong at random.
#pragma once

#include "host/http/http.h"
#include "play/runs/dice.h"

class LockstepTransport;
class StandinServer;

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

/// While one lives, the stand-in's socket servers go wrong as the seed says: answers come late or never, links are
/// refused or dropped before or after the server has acted, and some answers are refusals, failures or garbage.
class BadSockets {
 public:
  BadSockets(StandinServer& server, int seed);
  BadSockets(const BadSockets&) = delete;
  ~BadSockets() { End(); }

  /// Ends the trouble at once, and gives how many requests or links went wrong.
  int End();

 private:
  StandinServer& server;
  bool ended = false;
};
