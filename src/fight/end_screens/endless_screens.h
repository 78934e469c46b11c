// The screens that end a survival or golden endless run.
#pragma once

#include "chests/model/reward.h"
#include "fight/end_screens/losing_screen.h"

class PHighScore;

/// Shows the run's score and hands out what its won matches have earned.
class APLSEndless : public PLosingScreen {
 public:
  using PLosingScreen::PLosingScreen;

  /// The run's rewards, one for each kind.
  RewardList combineRewards();
  /// Such a chest is in the server's queues alone, until they are fetched.
  bool WonAChest() const;

 private:
  void RenderPipeline() override;
  /// The list of this kind of run.
  virtual RewardList& RunRewards() = 0;

  void RenderHighScore();
  void HandOutRewards();
  void ShowRewards();

  Ref<PHighScore> highScore;
  Ref<MText> rewards;
  RewardList mainRewards;
  RewardList particleRewards;
};

/// Gives each kind of run a list of its own.
template <class Kind>
class APLSEndlessOf : public APLSEndless {
 public:
  explicit APLSEndlessOf(Ref<MEntity> root) : APLSEndless(std::move(root)) {}

  /// Keeps a won match's rewards, unapplied, for the end of the run.
  static void addRewards(const RewardList& rewards) {
    rewardsOnSurvival.insert(rewardsOnSurvival.end(), rewards.begin(), rewards.end());
  }
  /// For when the player's balances have been fetched anew, and hold them already.
  static void clearRewards() { rewardsOnSurvival.clear(); }

 private:
  RewardList& RunRewards() final { return rewardsOnSurvival; }

  static inline RewardList rewardsOnSurvival;
};

class PLSSurvival final : public APLSEndlessOf<PLSSurvival> {
 public:
  using APLSEndlessOf::APLSEndlessOf;
};

class PLSGolden final : public APLSEndlessOf<PLSGolden> {
 public:
  using APLSEndlessOf::APLSEndlessOf;
};
