// What the end commands of all kinds of tournament share.
#pragma once

#include "fight/flow/fight_end_interface.h"
#include "framework/events/scriptable_event.h"
#include "host/scene/handle.h"
#include "host/scene/routine.h"
#include "shop/model/elixir_updatable.h"

class APAdditionalFightUI;
class FightResolver;
class PFightUI;
class PPlayer;
class Tournament;

/// Judges one bout.
class AFightEnd : public AMScriptableEvent, public IMFightEnd {
 protected:
  /// `panel` may be empty.
  AFightEnd(Ref<PPlayer> playerL, Ref<PPlayer> playerR, Ref<PFightUI> fightUI, Ref<APAdditionalFightUI> panel,
            Ref<Tournament> rules, host::Handle<FightResolver> resolver);

  bool IsWon() const;
  void TrackOutcome(int rounds, int progress, bool won) const;
  void ReportWin() const;
  void SpawnLoseScreen() const;

  /// Holds each fighter once he has finished his move.
  Routine iStopInput();
  /// The same, after which buttons work again.
  Routine iEndGameActions();

  Ref<PPlayer> playerL;
  Ref<PPlayer> playerR;
  Ref<PFightUI> fightUI;
  Ref<APAdditionalFightUI> panel;
  Ref<Tournament> rules;
  host::Handle<FightResolver> resolver;
};

/// For the kinds in which an elixir can undo a loss. `ElixirUpdate` is where the match goes on.
class AFightEndWithRetry : public AFightEnd, public IMElixirUpdatable {
 public:
  IMElixirUpdatable& UseElixir(const Ref<Elixir>& elixir) final;

 protected:
  using AFightEnd::AFightEnd;

  /// The lose screen follows, unless a retry is offered and taken.
  void EndInLoss(bool offerRetry);

 private:
  Routine iOfferRetry();
};
