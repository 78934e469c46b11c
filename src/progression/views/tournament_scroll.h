// The tournament box in the middle of the main page.
#pragma once

#include "framework/view_kit.h"

class PTournamentScrollState;
class Reward;
class Tournament;

/// Shows the selected tournament, and carries the FIGHT button. Without a tournament it shows nothing.
class PTournamentScroll final : public AMPrefab<PTournamentScroll> {
 public:
  using AMPrefab::AMPrefab;

  PTournamentScroll& SetSharedData(Ref<Tournament> shown);
  PTournamentScroll& Update();
  PTournamentScroll& UpdateProgress();

  PTournamentScroll& AnimateTransition();
  PTournamentScroll& AnimateScaleDown();
  PTournamentScroll& AnimateScaleUp();
  /// Undoes the press that opened another screen.
  PTournamentScroll& ForceResetScrollScale();
  PTournamentScroll& PeekState();
  PTournamentScroll& UnpeekState();

  /// While a fight loads, neither the box nor its button reacts.
  PTournamentScroll& LockFight();
  PTournamentScroll& UnlockFight();
  /// For a lesson only the button is locked, and it turns grey.
  PTournamentScroll& LockFightTut();
  PTournamentScroll& UnlockFightTut();

 private:
  void RenderPipeline() override;
  void RenderStripes();
  void ShowOnlyWithTournament();

  Ref<MButton> scrollBtn;
  Ref<MImage> scroll;
  Ref<MText> chapter;
  Ref<MText> tournamentName;
  Ref<MImage> map;
  Ref<MCanvas> stripeHolder;
  Ref<MImage> stripe1;
  Ref<MImage> stripe2;
  Ref<MImage> stripe3;
  Ref<MImage> stripe4;
  Ref<MButton> fightButton;
  Ref<MText> fightButtonTxt;
  Ref<MImage> tournamentType;
  Ref<MText> progress;
  Ref<MImage> rewardIcon;
  Ref<MText> rewardName;
  Ref<PTournamentScrollState> state;
  Ref<Tournament> tournament;
  Ref<Reward> reward;
};
