// The commands with which a screen offers an elixir.
#pragma once

#include <string>
#include <vector>

#include "framework/events/scriptable_pipeline.h"
#include "shop/model/elixir.h"
#include "shop/model/elixir_updatable.h"

class AMServerCallBoolEvent;
class AmServerDependantCall;
class ChestBase;
class Reward;
class Tournament;

/// Shows the popup with whichever of the stock, an advert and diamonds can pay. With none of them nothing is shown.
/// An offer that is shown always ends by setting `Elixir::UsedOrExpired`; `Elixir::wasUsed` then tells if it was taken.
class EVENT_ELIXIR_MAKE_OFFER_NEW : public AMScriptableEvent {
 public:
  EVENT_ELIXIR_MAKE_OFFER_NEW(Ref<IMElixirUpdatable> elixirUpdatable, ElixirType elixirType);

  bool NotAvailable() const { return !elixir && !ad && !diamond; }

 protected:
  void ScriptedEvent() override;

  /// The call that reports the use of a source. Each kind has one of the two.
  virtual Ref<AMServerCallBoolEvent> ConfirmingCall(const Ref<Elixir>& source) const;
  virtual Ref<AmServerDependantCall> ResultCall(const Ref<Elixir>& source) const;

  Ref<IMElixirUpdatable> elixirUpdatable;

 private:
  void FindSources();
  void ShowOffer();
  void BindButtons();

  ElixirType elixirType;
  Ref<Elixir> elixir;
  Ref<Elixir> ad;
  Ref<Elixir> diamond;
};

/// To multiply the particles of a won match. No offer is made when there are none.
class EVENT_ELIXIR_MAKE_OFFER_DOUBLE final : public EVENT_ELIXIR_MAKE_OFFER_NEW {
 public:
  EVENT_ELIXIR_MAKE_OFFER_DOUBLE(Ref<IMElixirUpdatable> elixirUpdatable, std::vector<Ref<Reward>> rewards);

 private:
  void ScriptedEvent() override;
  Ref<AMServerCallBoolEvent> ConfirmingCall(const Ref<Elixir>& source) const override;

  std::vector<Ref<Reward>> rewards;
};

/// To draw one reward of an open chest again.
class EVENT_ELIXIR_MAKE_OFFER_REROLL final : public EVENT_ELIXIR_MAKE_OFFER_NEW {
 public:
  EVENT_ELIXIR_MAKE_OFFER_REROLL(Ref<IMElixirUpdatable> elixirUpdatable, Ref<ChestBase> chest, std::string slotId,
                                 int row);

 private:
  Ref<AmServerDependantCall> ResultCall(const Ref<Elixir>& source) const override;

  Ref<ChestBase> chest;
  std::string slotId;
  int row;
};

/// To keep a tournament's progress after a lost match.
class EVENT_ELIXIR_MAKE_OFFER_RETRY final : public EVENT_ELIXIR_MAKE_OFFER_NEW {
 public:
  EVENT_ELIXIR_MAKE_OFFER_RETRY(Ref<IMElixirUpdatable> elixirUpdatable, Ref<Tournament> tournament);

  bool notAvailable = false;

 private:
  void ScriptedEvent() override;
  Ref<AMServerCallBoolEvent> ConfirmingCall(const Ref<Elixir>& source) const override;

  Ref<Tournament> tournament;
};

/// To open a tournament that is closed for a while.
class EVENT_ELIXIR_MAKE_OFFER_UNLOCK final : public EVENT_ELIXIR_MAKE_OFFER_NEW {
 public:
  EVENT_ELIXIR_MAKE_OFFER_UNLOCK(Ref<IMElixirUpdatable> elixirUpdatable, Ref<Tournament> tournament);

 private:
  Ref<AMServerCallBoolEvent> ConfirmingCall(const Ref<Elixir>& source) const override;

  Ref<Tournament> tournament;
};

/// To exchange a won chest for a better one.
class EVENT_ELIXIR_MAKE_OFFER_UPGRADE final : public EVENT_ELIXIR_MAKE_OFFER_NEW {
 public:
  EVENT_ELIXIR_MAKE_OFFER_UPGRADE(Ref<IMElixirUpdatable> elixirUpdatable, std::string slotId);

 private:
  Ref<AmServerDependantCall> ResultCall(const Ref<Elixir>& source) const override;

  std::string slotId;
};

/// Offers to reroll the same row once more, a moment after its new reward has come.
class PIPELINE_ELIXIR_MAKE_OFFER_REROLL_AGAIN final : public AMScriptablePipeline {
 public:
  PIPELINE_ELIXIR_MAKE_OFFER_REROLL_AGAIN(Ref<IMElixirUpdatable> elixirUpdatable, Ref<ChestBase> chest,
                                          std::string slotId, int row);

 private:
  Routine iPipeline() override;

  Ref<IMElixirUpdatable> elixirUpdatable;
  Ref<ChestBase> chest;
  std::string slotId;
  int row;
};
