// The calls that report the use of an elixir, one for each kind.
#pragma once

#include <string>
#include <vector>

#include "net/calls/call_bases.h"

// Forward declarations are enough, as the classes here only hold these types through `Ref`. The
// bodies that call into them are in the .cpp file.
class ChestBase;
class Elixir;
class IMElixirUpdatable;
class Reward;

/// Send it before the particles are multiplied: it names their amounts as they were won.
class SERVER_EVENT_WIN_ELIXIR final : public AMServerCallBoolEvent {
 public:
  // `outcome` goes straight to the base class, here and in the other calls with a yes or no; none
  // of them keeps a copy.
  SERVER_EVENT_WIN_ELIXIR(Ref<Elixir> elixir, std::vector<Ref<Reward>> particles, bool outcome)
      : AMServerCallBoolEvent(outcome), elixir(std::move(elixir)), particles(std::move(particles)) {}

 private:
  // Three routes for one and the same request, so they must stay alike in what they send.
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  Ref<Elixir> elixir;
  // The list is the call's own, but its rewards are shared with the caller. An amount that is
  // changed before sending is the amount that gets sent.
  std::vector<Ref<Reward>> particles;
};

/// Its result is the row's new `Reward`, which it has put into the chest. The reroll is then offered again.
class SERVER_EVENT_REROLL_ITEM_ELIXIR final : public AmServerDependantCall {
 public:
  SERVER_EVENT_REROLL_ITEM_ELIXIR(Ref<IMElixirUpdatable> elixirUpdatable, Ref<Elixir> elixir, Ref<ChestBase> chest,
                                  std::string slotId, int row)
      : elixirUpdatable(std::move(elixirUpdatable)),
        elixir(std::move(elixir)),
        chest(std::move(chest)),
        slotId(std::move(slotId)),
        row(row) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
  // The common end of all three routes, reached only with a reward that is not null.
  void TakeReward(const Ref<Reward>& reward);

  // Not used for the request itself. It is passed on to the next offer, together with the chest,
  // the slot and the row.
  Ref<IMElixirUpdatable> elixirUpdatable;
  Ref<Elixir> elixir;
  // Shared and changed in place, so everyone who holds this chest sees the new reward.
  Ref<ChestBase> chest;
  std::string slotId;
  // Names the row to the server and also picks the reward to replace in the chest, so both must
  // count rows alike.
  int row;
};

// Reports an elixir used on a tournament's progress, and ends in a yes or no.
class SERVER_EVENT_LOSE_ELIXIR final : public AMServerCallBoolEvent {
 public:
  SERVER_EVENT_LOSE_ELIXIR(Ref<Elixir> elixir, std::string tournamentId, int oldProgress, std::string belt,
                           bool outcome)
      : AMServerCallBoolEvent(outcome),
        elixir(std::move(elixir)),
        tournamentId(std::move(tournamentId)),
        oldProgress(oldProgress),
        belt(std::move(belt)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  Ref<Elixir> elixir;
  std::string tournamentId;
  // A copy taken at construction, so progress that changes before the call is sent does not alter
  // the report.
  int oldProgress;
  std::string belt;
};

class SERVER_EVENT_UNLOCK_TOURNAMENT_ELIXIR final : public AMServerCallBoolEvent {
 public:
  // Here `outcome` stands second, before the two strings, while the other calls that take it have
  // it last.
  SERVER_EVENT_UNLOCK_TOURNAMENT_ELIXIR(Ref<Elixir> elixir, bool outcome, std::string tournamentId, std::string belt)
      : AMServerCallBoolEvent(outcome),
        elixir(std::move(elixir)),
        tournamentId(std::move(tournamentId)),
        belt(std::move(belt)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  Ref<Elixir> elixir;
  std::string tournamentId;
  std::string belt;
};

/// Its result is the upgraded `Chest`.
class SERVER_EVENT_UPGRADE_CHEST_ELIXIRS final : public AmServerDependantCall {
 public:
  // Takes no `outcome`, because the result is an object and not a yes or no.
  SERVER_EVENT_UPGRADE_CHEST_ELIXIRS(Ref<Elixir> elixir, std::string slotId)
      : elixir(std::move(elixir)), slotId(std::move(slotId)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  Ref<Elixir> elixir;
  std::string slotId;
};

// Works on a chest slot and not on a tournament, so the slot's id is all it needs besides the
// elixir.
class SERVER_EVENT_REDUCE_TIME_ELIXIR final : public AMServerCallBoolEvent {
 public:
  SERVER_EVENT_REDUCE_TIME_ELIXIR(Ref<Elixir> elixir, std::string slotId, bool outcome)
      : AMServerCallBoolEvent(outcome), elixir(std::move(elixir)), slotId(std::move(slotId)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  Ref<Elixir> elixir;
  std::string slotId;
};
