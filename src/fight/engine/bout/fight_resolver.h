// The flow of a bout, by the rules of its tournament.
#pragma once

#include "fight/engine/bout/bout_controller.h"

class AIController;
class APAdditionalFightUI;
class PAi;
class PInfoBox;
class Tournament;
template <class T>
class MMonoBehaviour;

/// Countdown, clock, then a finishing strike, time's up or a golden point, and last `EVENT_FIGHT_END`, which may ask
/// for another round with `RestartPlayers`.
class FightResolver : public BoutController {
 public:
  using AiHolder = Ref<MMonoBehaviour<AIController>>;

  /// Starts the bout, unless something else is to start it with `StartFight`.
  void Initialize(Ref<PPlayer> left, Ref<PPlayer> right, Ref<PAi> opponent, Ref<PFightVFX> effects,
                  Ref<Tournament> rules, Ref<PFightUI> hud, Ref<APAdditionalFightUI> panel, AiHolder aiHolder,
                  bool startBout = true);
  /// Starts nothing, for a resolver that runs a script of its own.
  void Initialize(Ref<PPlayer> left, Ref<PPlayer> right, Ref<PFightUI> hud, Ref<PFightVFX> effects,
                  Ref<Tournament> rules, AiHolder aiHolder);
  void SetTournament(Ref<Tournament> rules) { tournament = std::move(rules); }

  void StartFight();
  /// What follows once the end condition holds.
  void AfterEnd();
  /// The next round.
  void RestartFight();
  void RestartFightAfterGolden();
  /// Clears the scores and carries the fighters back to their places in a halo.
  void RestartPlayers(bool restartFight);
  bool CheckEnd() const;
  void SlowTimeToZero();

 protected:
  /// Holds both fighters once they have finished their moves, and announces the golden point.
  Routine iAnnounceGoldenPoint();
  /// Waits for the first hit or foul, shows it as a finishing strike, and stops play once it is on the board.
  Routine iPlayDecidingPoint();

  AiHolder aiController;
  Ref<Tournament> tournament;

  /// Beyond the bout's flow: until the next bout starts the clock, it would show the time at which the last one ended.
  void ShowFullClock();

 private:
  void Update() override;

  Routine iStartWaiting();
  Routine iStartWaitingReset();
  Routine iStartWaitingAfterGolden();
  Routine iAfterEnd(bool hideAbilities);
  Routine iRestartPlayers(bool restartFight);
  void PlayCountdown();
  void PlayHalos();
  void SetFighterLayers(int layer);
  void EndFight();

  // The lessons, in fight_resolver_lessons.cpp.
  Routine iOpeningInfoBox();
  Routine iBlockLesson();
  Routine iSlowTimeToZero();
  bool TeachesPunches() const;
  bool LessonCanGoOn() const;

  bool isInitialized = false;
  Ref<PInfoBox> infoBox;
  Ref<PAi> ai;
  Ref<APAdditionalFightUI> additionalFightUI;
  /// The block lesson is still to come, or running.
  bool blockTutorial = false;
};
