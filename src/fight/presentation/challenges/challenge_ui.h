// The panels that list a bout's challenges.
#pragma once

#include <vector>

#include "fight/presentation/challenges/challenge_checker.h"
#include "fight/presentation/panels/additional_fight_ui.h"

class PChallenges;
class TournamentWithChallenges;

/// A row and a checker for each current challenge. Only these checkers can complete a challenge.
class APChallengePanel : public APAdditionalFightUI, public IMChallengeUI {
 public:
  APChallengePanel& SetSharedData(const Ref<Tournament>& sharedData) override;
  APChallengePanel& SpawnChallenges();
  /// Makes the checkers, after `Render`.
  APChallengePanel& InitChallenge(const Ref<PPlayer>& playerL, const Ref<PPlayer>& playerR);
  void Update() override;
  void Reset() override;

  APChallengePanel& UpdateFullRecieve(int i, int borderL) override;
  APChallengePanel& UpdateScoreDifference(int i, int borderL, int borderR) override;
  APChallengePanel& UpdateFullPerfect(int i, int borderL) override;

 protected:
  APChallengePanel(Ref<MEntity> root, int titleSize) : APAdditionalFightUI(std::move(root)), titleSize(titleSize) {}

 private:
  void RenderPipeline() override;
  static void SetAbilityForHit(const Ref<ChallengeOnTournament>& challenge, const Ref<PPlayer>& playerL);

  int titleSize;
  std::vector<Ref<PChallenges>> challenges;
  std::vector<Ref<EVENT_CHALLENGE_CHECKER>> checker;
  Ref<TournamentWithChallenges> tournament;
  Ref<MCanvas> challengesRoot;
};

/// The panel of a challenge tournament.
class PChallengeUI final : public APChallengePanel {
 public:
  explicit PChallengeUI(Ref<MEntity> root) : APChallengePanel(std::move(root), 32) {}
};

/// The panel of a tournament that is won by a clear lead.
class PScoreDifferenceProgressUI final : public APChallengePanel {
 public:
  explicit PScoreDifferenceProgressUI(Ref<MEntity> root) : APChallengePanel(std::move(root), 45) {}
};
