#include "social/achievements/achievement_views.h"

#include "chests/model/reward.h"
#include "domain/constants/sprite_names.h"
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
  name = MFactory::CreateMText(background, achievement->getName(), "name", -84, 48, 65)->SetAlignment(Anchor::MiddleLeft);
  name->SetFont(FontID::YELLOW);
  status = MFactory::CreateMText(background, achievement->getStatus(), "status", -83, 0, 50);
  status->SetAlignment(Anchor::MiddleLeft).SetFont(achievement->getFont());
  progress = MFactory::CreateMText(background, achievement->getProgress(), "progress", -91, -64, 45);
  progress->SetAlignment(Anchor::MiddleLeft);

  claim = New<PButtonText>(MFactory::NULL_WORLD(background))->Render().SetName("Claim");
  claim->SetImage(MSpriteCache::Get(sprite_names::DEFAULT_SPRITE)).SetButtonPosition(383, 37);
  claim->SetText("claim", FontID::ETCHED, 65).SetTextPosition(-1, 0);
  SetClaim();

  const Ref<Reward> reward = achievement->getReward();
  rewardAmount = MFactory::CreateMText(background, std::to_string(reward->getCount()), "rewardAmount", 1, -48, 70);
  rewardAmount->SetAlignment(Anchor::MiddleRight);
  rewardIcon = MFactory::CreateMImage(background, MSpriteCache::Get(reward->getIcon()), "rewardIcon", 436, -46, 0.2f);
  rewardIcon->RemoveMaterial();
}

bool PAchievement::CanClaim() const { return !achievement->isClaimed() && achievement->isCompleted(); }

void PAchievement::SetClaim() {
  if (!CanClaim()) {
    claim->LockButton();
    return;
  }
  claim->UnlockButton().SetScriptedEvent(New<EVENT_CLAIM_ACHIEVEMENT_REWARD>(achievement, *this));
}

PAchievement& PAchievement::Update() {
  status->SetText(achievement->getStatus()).SetFont(achievement->getFont());
  progress->SetText(achievement->getProgress());
  SetClaim();
  return *this;
}

void PAchievemenstInProgress::RenderPipeline() {
  content = MFactory::CreateMSVContent(root, "inProgress", Layout::VERTICAL, true, 0, 0);
  content->SetVerticalLayoutParams(Anchor::MiddleCenter, -40).SetVerticalPadding(0, 0, -15, 0);
  achievements.clear();
}

PAchievemenstInProgress& PAchievemenstInProgress::Add(const Ref<KAchievement>& shown) {
  const auto row = New<PAchievement>(MFactory::NULL_WORLD(content)->AddRaycaster());
  achievements.push_back(row->SetSharedData(shown).Render().SetName("achievement" + std::to_string(achievements.size())));
  return *this;
}

PAchievemenstInProgress& PAchievemenstInProgress::Update() {
  const Ref<KAchievements>& cached = MDomainCache::myAchievements;
  for (int i = 0; i < std::ssize(achievements); ++i) {
    if (cached && i < cached->size()) achievements[i]->SetSharedData(cached->get(i)).Update();
  }
  return *this;
}
