/*
 * Draws achievements as rows, each with its status, progress, reward and a claim button. A row is
 * given its achievement before it renders, because rendering reads the texts and the reward from
 * it. The button's state is worked out again on each update, and a claim command holds its row so
 * that it can redraw it after paying. The list keeps its rows in the order they were added and
 * uses that position to find their achievements in the cache.
 */
#include "social/achievements/achievement_views.h"

#include "chests/model/reward.h"
#include "domain/constants/translation_defaults.h"
#include "domain/domain_cache.h"
#include "framework/entities/scroll_content.h"
#include "framework/widgets/buttons/button_text.h"
#include "progression/model/achievement.h"
#include "social/achievements/achievement_commands.h"

PAchievement& PAchievement::SetSharedData(const Ref<BaseObject>& shown) {
  return After(achievement = shown.To<KAchievement>());
}

void PAchievement::RenderPipeline() {
  background = MFactory::CreateMButton(root, MSpriteCache::Get("Container_Big"), "background", nullptr, 0, 0, 0.7474f);
  background->MImage()->AddLayoutElement(false).SetLayoutElementMinSize(1000, 184).RemoveMaterial();
  // A little higher than the design's 48, where the name would touch the status beneath it.
  name = MFactory::CreateMText(background, achievement->getName(), "name", -84, 60, 65);
  name->SetAlignment(Anchor::MiddleLeft);
  name->SetFont(FontID::YELLOW);
  status = MFactory::CreateMText(background, achievement->getStatus(), "status", -83, 0, 50);
  status->SetAlignment(Anchor::MiddleLeft).SetFont(achievement->getFont());
  progress = MFactory::CreateMText(background, achievement->getProgress(), "progress", -91, -64, 45);
  progress->SetAlignment(Anchor::MiddleLeft);

  claim = New<PButtonText>(MFactory::NULL_WORLD(background));
  claim->Render().SetName("Claim").SetPosition(383, 37);
  // A button of its own, where a blank sprite would leave the label floating.
  claim->SetImage(MSpriteCache::Get("Claim_Button"));
  claim->SetText(TranslationDefaults::lblClaim, FontID::ETCHED, 65).SetTextPosition(-1, 0);
  // Needs both the button and the achievement, so it comes after the button is built.
  SetClaim();

  const Ref<Reward> reward = achievement->getReward();
  rewardAmount = MFactory::CreateMText(background, std::to_string(reward->getCount()), "rewardAmount", 1, -48, 70);
  rewardAmount->SetAlignment(Anchor::MiddleRight);
  rewardIcon = MFactory::CreateMImage(background, MSpriteCache::Get(reward->getIcon()), "rewardIcon", 436, -46, 0.2f);
  rewardIcon->RemoveMaterial();
}

// Valid only after the row has rendered, as the button doesn't exist before.
host::Node& PAchievement::ClaimNode() const { return claim->Root()->GetNode(); }

bool PAchievement::CanClaim() const { return !achievement->isClaimed() && achievement->isCompleted(); }

void PAchievement::SetClaim() {
  if (!CanClaim()) {
    claim->LockButton();
    return;
  }
  // The command keeps the achievement it was made with, so each update makes a new one for the
  // achievement the row holds now.
  claim->UnlockButton().SetScriptedEvent(New<EVENT_CLAIM_ACHIEVEMENT_REWARD>(achievement, *this));
}

PAchievement& PAchievement::Update() {
  status->SetText(achievement->getStatus()).SetFont(achievement->getFont());
  progress->SetText(achievement->getProgress());
  SetClaim();
  return *this;
}

void PAchievemenstInProgress::RenderPipeline() {
  // Rows are created inside this content, so the list must render before anything is added.
  content = MFactory::CreateMSVContent(root, "inProgress", Layout::VERTICAL, true, 0, 0);
  content->SetVerticalLayoutParams(Anchor::MiddleCenter, -40).SetVerticalPadding(0, 0, -15, 0);
  achievements.clear();
}

PAchievemenstInProgress& PAchievemenstInProgress::Add(const Ref<KAchievement>& shown) {
  // The row's button is itself an element of the list's layout.
  achievements.push_back(New<PAchievement>(content)->SetSharedData(shown).Render());
  return *this;
}

PAchievemenstInProgress& PAchievemenstInProgress::Update() {
  const Ref<KAchievements>& cached = MDomainCache::myAchievements;
  for (int i = 0; i < std::ssize(achievements); ++i) {
    // With five rows and three cached achievements, rows 0 to 2 are bound and redrawn while rows 3
    // and 4 stay as they are. An empty cache changes nothing.
    if (cached && i < cached->size()) achievements[i]->SetSharedData(cached->get(i)).Update();
  }
  return *this;
}
