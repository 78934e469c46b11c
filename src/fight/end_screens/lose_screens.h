// The lose screens of the tournaments that are played match by match.
#pragma once

#include <string>

#include "fight/end_screens/challenge_results.h"
#include "fight/end_screens/losing_screen.h"
#include "host/scene/routine.h"

class PProgressBar;

/// A line of advice.
class PTip final : public AMPrefab<PTip> {
 public:
  using AMPrefab::AMPrefab;

  // Only keeps the text; `RenderPipeline` puts it on the screen.
  PTip& SetSharedData(std::string value) { return After(tipValue = std::move(value)); }

 private:
  void RenderPipeline() override;

  std::string tipValue;
  Ref<MText> tipText;
};

// Differs from its base only in the caption over the score, which speaks of rounds.
class PLSBoss final : public PLosingScreen {
 public:
  using PLosingScreen::PLosingScreen;

 private:
  void RenderPipeline() override;
};

/// Also for the final tournament.
class PLSProgress final : public PLosingScreen {
 public:
  using PLosingScreen::PLosingScreen;

 private:
  void RenderPipeline() override;

  // Empty until `RenderPipeline` has run, like the tip.
  Ref<PProgressBar> progressBars;
  Ref<PTip> tip;
};

class PLSChallenge final : public PLosingScreen {
 public:
  using PLosingScreen::PLosingScreen;

  // The counters are read when the rows spawn, so they must be set before then.
  PLSChallenge& SetChallengeParams(int perfectBlocks, int recievedHits, ChallengeResults::HitCounts hitsWith);

 private:
  void RenderPipeline() override;
  Routine iSpawnChallenges();

  // Keeps the counters from `SetChallengeParams` until `iSpawnChallenges` uses them.
  ChallengeResults results;
};
