// How each kind of tournament goes on once a bout is over.
#pragma once

#include "fight/flow/fight_end_base.h"

class PBossUI;
class PChallengeUI;
class PComic;
class PEndlessUI;
class PFightVFX;
class TournamentBoss;
class TournamentChallenge;

/// The kinds that count beaten opponents towards the end of a round. A retry is offered when there are some to lose.
class EVENT_FIGHT_PROGRESS_END final : public AFightEndWithRetry {
 public:
  EVENT_FIGHT_PROGRESS_END(Ref<PPlayer> playerL, Ref<PPlayer> playerR, Ref<PFightUI> fightUI,
                           Ref<Tournament> tournament, host::Handle<FightResolver> resolver);

  IMFightEnd& PostWinActions() override;
  IMFightEnd& PostLoseActions() override;
  IMElixirUpdatable& ElixirUpdate(const Ref<Elixir>& elixir, const Ref<BaseObject>& param) override;

 private:
  void ScriptedEvent() override;
};

/// One round of a best of three. A retry is offered after a close match, and replays its last round.
class EVENT_FIGHT_BOSS_END final : public AFightEndWithRetry {
 public:
  EVENT_FIGHT_BOSS_END(host::Handle<FightResolver> resolver, Ref<PPlayer> playerL, Ref<PPlayer> playerR,
                       Ref<PFightUI> fightUI, Ref<PBossUI> additionalFightUI, Ref<TournamentBoss> tournament);

  IMFightEnd& PostWinActions() override;
  IMFightEnd& PostLoseActions() override;
  IMElixirUpdatable& ElixirUpdate(const Ref<Elixir>& elixir, const Ref<BaseObject>& param) override;

 private:
  void ScriptedEvent() override;
  void NextRound();
  void EndGameActions();
  Routine iAfterWinActions();

  Ref<PBossUI> additionalFightUI;
  Ref<TournamentBoss> tournament;
  Ref<PComic> comic;
};

class EVENT_FIGHT_CHALLENGE_END final : public AFightEnd {
 public:
  EVENT_FIGHT_CHALLENGE_END(host::Handle<FightResolver> resolver, Ref<PPlayer> playerL, Ref<PPlayer> playerR,
                            Ref<PFightUI> fightUI, Ref<PChallengeUI> additionalFightUI, Ref<PFightVFX> fightVFX,
                            Ref<TournamentChallenge> tournament);

  IMFightEnd& PostWinActions() override;
  IMFightEnd& PostLoseActions() override;

 private:
  void ScriptedEvent() override;

  Ref<PFightVFX> fightVFX;
  Ref<TournamentChallenge> tournament;
};

/// A run goes on to the next opponent until a bout is lost. A retry is offered once it has a win.
class AEndlessFightEnd : public AFightEndWithRetry {
 public:
  AEndlessFightEnd(Ref<PPlayer> playerL, Ref<PPlayer> playerR, Ref<PFightUI> fightUI, Ref<PEndlessUI> additionalFightUI,
                   Ref<Tournament> tournament, host::Handle<FightResolver> resolver);

  IMFightEnd& PostWinActions() override;
  IMFightEnd& PostLoseActions() override;
  IMElixirUpdatable& ElixirUpdate(const Ref<Elixir>& elixir, const Ref<BaseObject>& param) override;

 private:
  void ScriptedEvent() override;
  Routine iNextOpponent();
  Routine iEndRun();
};

class EVENT_FIGHT_SURVIVAL_END final : public AEndlessFightEnd {
 public:
  using AEndlessFightEnd::AEndlessFightEnd;
};

class EVENT_FIGHT_GOLDEN_ENDLESS_END final : public AEndlessFightEnd {
 public:
  using AEndlessFightEnd::AEndlessFightEnd;
};
