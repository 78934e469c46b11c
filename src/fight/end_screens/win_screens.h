// The win screen of each kind of tournament.
#pragma once

#include "fight/end_screens/challenge_results.h"
#include "fight/end_screens/winning_screen.h"

class PProgressBar;

/// Also for the final tournament.
class PWSBoss final : public PWinningScreen {
 public:
  using PWinningScreen::PWinningScreen;

 private:
  void RenderPipeline() override;
};

class PWSChallenge final : public PWinningScreen {
 public:
  using PWinningScreen::PWinningScreen;

  PWSChallenge& SetChallengeParams(int perfectBlocks, int recievedHits, ChallengeResults::HitCounts hitsWith);
  /// The challenges come in with their ticks, and make way for the rewards again.
  void AnimateAndSpawnChallenges() { results.SpawnChallenges(tournament, true); }
  void ReverseSpawnAnimation() { results.Shrink(); }

 private:
  void RenderPipeline() override;

  ChallengeResults results;
};

class PWSProgress final : public PWinningScreen {
 public:
  using PWinningScreen::PWinningScreen;

  /// Call it before the tournament has recorded the win.
  void ShowProgressBar();

 private:
  void RenderPipeline() override;

  Ref<PProgressBar> progressBars;
};
