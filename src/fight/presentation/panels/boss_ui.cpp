/*
 * Keeps two rows of dots, the player's on the left and the boss's on the right, and recolours one
 * dot for each round won or taken back. The panel needs its tournament before it renders, as
 * rendering hands it on to both rows.
 */
#include "fight/presentation/panels/boss_ui.h"

#include "framework/view_kit.h"
#include "progression/model/tournament_boss.h"

namespace {

constexpr const char* kOpenDot = "Dot_Red";
constexpr const char* kWonDot = "Dot_Green";

}  // namespace

PRounds& PRounds::SetSharedData(Ref<TournamentBoss> boss) { return After(tournament = std::move(boss)); }

PRounds& PRounds::Populate() {
  for (const float x : {0.f, 50.f}) {
    rounds.push_back(MFactory::CreateMImage(root, MSpriteCache::Get(kOpenDot), "roundDot", x, 0, 1));
  }
  return *this;
}

// The count is also the index of the next open dot. After two wins `at(2)` throws before the count
// changes.
PRounds& PRounds::Win() {
  rounds.at(currentRound)->SetSprite(MSpriteCache::Get(kWonDot));
  return After(++currentRound);
}

// At zero the index -1 turns into a huge unsigned number, so `at` throws here too.
PRounds& PRounds::Lose() {
  rounds.at(currentRound - 1)->SetSprite(MSpriteCache::Get(kOpenDot));
  return After(--currentRound);
}

PRounds& PRounds::Reset() {
  while (currentRound > 0) Lose();
  return *this;
}

PBossUI& PBossUI::SetSharedData(const Ref<Tournament>& sharedData) {
  tournament = sharedData.To<TournamentBoss>();
  return *this;
}

void PBossUI::RenderPipeline() {
  const auto side = [this](const char* name, float x) -> Ref<PRounds> {
    const auto rounds = New<PRounds>(MFactory::NULL_WORLD(root));
    // `Render` empties the list of dots, so `Populate` has to follow it.
    return rounds->SetSharedData(tournament).Render().SetPosition(x, 377).Populate().SetName(name);
  };
  roundsL = side("RoundsL", -512);
  roundsR = side("RoundsR", 461);
}

PBossUI& PBossUI::UpdateRoundLeft() {
  roundsL->Win();
  return *this;
}

PBossUI& PBossUI::UpdateRoundRight() {
  roundsR->Win();
  return *this;
}

PBossUI& PBossUI::DecreaseBossRounds() {
  roundsR->Lose();
  return *this;
}

void PBossUI::Reset() {
  roundsL->Reset();
  roundsR->Reset();
}
