// The rounds won in a boss fight.
#pragma once

#include <vector>

#include "fight/presentation/panels/additional_fight_ui.h"

class MImage;
class TournamentBoss;

/// One side's two dots, which turn green as rounds are won.
class PRounds final : public AMPrefab<PRounds> {
 public:
  using AMPrefab::AMPrefab;

  PRounds& SetSharedData(Ref<TournamentBoss> boss);
  PRounds& Populate();
  /// These throw when no dot is left to turn.
  PRounds& Win();
  PRounds& Lose();
  PRounds& Reset();

 private:
  void RenderPipeline() override { rounds.clear(); }

  std::vector<Ref<MImage>> rounds;
  Ref<TournamentBoss> tournament;
  /// The number of green dots.
  int currentRound = 0;
};

class PBossUI final : public APAdditionalFightUI {
 public:
  using APAdditionalFightUI::APAdditionalFightUI;

  PBossUI& SetSharedData(const Ref<Tournament>& sharedData) override;
  /// A round goes to the player, or to the boss.
  PBossUI& UpdateRoundLeft();
  PBossUI& UpdateRoundRight();
  /// Takes a round back from the boss.
  PBossUI& DecreaseBossRounds();
  void Reset() override;
  void Update() override { Reset(); }

 private:
  void RenderPipeline() override;

  Ref<PRounds> roundsL;
  Ref<PRounds> roundsR;
  Ref<TournamentBoss> tournament;
};
