// What happens on a win screen between its entrance and its buttons.
#pragma once

#include "framework/events/scriptable_pipeline.h"

class Player;
class PWSBoss;
class PWSChallenge;
class PWSProgress;
class Reward;
class Tournament;
class TournamentChallenge;

/// Each reveal brings in the rewards, records the win in the client's state and ends by showing the buttons.
class AMRevealPipeline : public AMScriptablePipeline {
 protected:
  AMRevealPipeline();
  void RecordWin(Tournament& tournament);

 private:
  /// As loaded when the screen came up: a player that the server sends later has this win counted already.
  Ref<Player> player;
};

class PIPELINE_PWS_BOSS_SHOW_REWARDS final : public AMRevealPipeline {
 public:
  /// `belt` may be empty.
  PIPELINE_PWS_BOSS_SHOW_REWARDS(Ref<PWSBoss> winningScreen, Ref<Tournament> tournament, Ref<Reward> belt);

 private:
  Routine iPipeline() override;
  Routine iRevealWithBelt();
  Routine iShowRewards();
  void ShowMainRewardsOnce();
  void OfferBelt();

  Ref<PWSBoss> winningScreen;
  Ref<Tournament> tournament;
  Ref<Reward> belt;
  bool mainRewardsShown = false;
};

class PIPELINE_PWS_CHALLENGE_SHOW_REWARDS final : public AMRevealPipeline {
 public:
  PIPELINE_PWS_CHALLENGE_SHOW_REWARDS(Ref<PWSChallenge> winningScreen, Ref<TournamentChallenge> tournament);

 private:
  Routine iPipeline() override;

  Ref<PWSChallenge> winningScreen;
  Ref<TournamentChallenge> tournament;
};

class PIPELINE_PWS_PROGRESS_SHOW_REWARDS final : public AMRevealPipeline {
 public:
  PIPELINE_PWS_PROGRESS_SHOW_REWARDS(Ref<PWSProgress> winningScreen, Ref<Tournament> tournament);

 private:
  Routine iPipeline() override;
  Routine iFinishLevel();
  Routine iOfferNextMatch();

  Ref<PWSProgress> winningScreen;
  Ref<Tournament> tournament;
};
