/*
 * Ends an endless run on top of the common lose screen. The run's score is drawn first. If its
 * matches earned anything, the rewards are merged, applied to the player and sorted into a main
 * and a particle list, from which the rows are then drawn. The list of earned rewards outlives the
 * screen, so it is emptied once they are handed out.
 */
#include "fight/end_screens/endless_screens.h"

#include <algorithm>

#include "domain/domain_access.h"
#include "fight/end_screens/reward_groups.h"
#include "fight/flow/return_commands.h"
#include "fight/presentation/panels/endless_ui.h"
#include "framework/widgets/buttons/button_icon.h"
#include "progression/model/tournament.h"

namespace {

constexpr float kChestsY = -554;
constexpr float kChestsScale = 0.42f;

}  // namespace

// Works from the run's list, so it has nothing to merge once `HandOutRewards` has cleared that.
RewardList APLSEndless::combineRewards() { return Rewards("rewards", RunRewards()).combineRewards(); }

// Looks at `mainRewards`, so it is false until `HandOutRewards` has filled it.
bool APLSEndless::WonAChest() const {
  return std::ranges::any_of(mainRewards, [](const Ref<Reward>& reward) { return reward->isChest(); });
}

void APLSEndless::RenderPipeline() {
  PLosingScreen::RenderPipeline();
  // The base has just shown the score block; the high score replaces it here.
  additionalData->SetScale(0);
  RenderHighScore();
  // Without rewards the buttons keep the base's places and the main menu its usual command.
  if (RunRewards().empty()) return;

  rewards = CreateRewardsCaption();
  mainMenu->SetPosition(-190, -805);
  fightAgain->SetPosition(190, -805);
  // Fills the two lists that `ShowRewards` reads, so it has to run first.
  HandOutRewards();
  ShowRewards();
}

void APLSEndless::RenderHighScore() {
  highScore = New<PHighScore>(MFactory::NULL_WORLD(containerImg)->OverrideSorting(8))->SetSharedData(tournament);
  highScore->Render().SetFontSidesForPLS().SetTextPositionsForPLS();
  highScore->SetName("highScore").SetPosition(-90, 332).SetScale(0.4f);
  // Without a record the current score stays visible beside the "game over" picture.
  if (!highScore->IsNewHighScore()) {
    outcome->SetSprite(MSpriteCache::Get("WinScreen_Game_Over"));
    return;
  }
  SpawnCelebration();
  highScore->HideCurrentScore().SetHighScoreTitle("NEW RECORD:").SetHighScoreFont(FontID::GREEN).SetPosition(-90, 121);
  outcome->SetSprite(MSpriteCache::Get("WinScreen_Highscore")).SetPosition(0, 377);
}

// Every merged reward is applied, but one that is neither chest, medal nor valute gets no place on
// the screen.
void APLSEndless::HandOutRewards() {
  for (const Ref<Reward>& reward : combineRewards()) {
    MDomainAccess::Instance().addRewards({reward});
    if (reward->isChest() || reward->isMedal()) {
      mainRewards.push_back(reward);
    } else if (reward->isValute()) {
      particleRewards.push_back(reward);
    }
  }
  // Replaces the command that `PLosingScreen` bound, and must follow the loop, which collects the
  // chests.
  if (WonAChest()) mainMenu->SetScriptedEvent(New<EVENT_LOSE_MAINMENU_CHEST_UPDATE>(*this, tournament));
  // The list is static: left full, it would be paid out again at the end of the next run.
  RunRewards().clear();
}

void APLSEndless::ShowRewards() {
  if (!particleRewards.empty()) {
    // Only the ends change places: a, b, c becomes c, b, a, and a single reward stays as it is.
    std::swap(particleRewards.front(), particleRewards.back());
    const auto row = New<PWSParticleRewards>(MFactory::NULL_WORLD(rewardsCanvas));
    row->SetSharedData(particleRewards).Render().Populate().SetName("ParticleRewards").SetPosition(0, -320);
  }
  if (!mainRewards.empty()) {
    const auto grid = New<PWSMainRewards>(MFactory::NULL_WORLD(rewardsCanvas));
    grid->SetSharedData(mainRewards).Render().Populate().SetName("MainRewards");
    // The chest stands under the particles, so as not to hide them, in the gap between the panel and the buttons.
    grid->SetPosition(0, kChestsY).SetScale(kChestsScale);
  }
}
