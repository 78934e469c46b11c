/*
 * Draws one reward as an icon with its amount, and flips it over when the amount or the chest
 * changes. Rendering creates the text and registers both clips, so it has to come before the badge
 * is shown or flipped. Each flip is a coroutine that starts the clip, waits, and then writes
 * whatever the reward holds by that moment.
 */
#include "fight/end_screens/reward_badge.h"

#include "chests/model/reward.h"
#include "domain/constants/translation_defaults.h"
#include "fight/end_screens/reward_tiles.h"
#include "framework/widgets/texts/text_with_bg.h"
#include "net/loaders/collection_loaders.h"

namespace {

constexpr const char* kFlipClip = "rerollItem";

}  // namespace

PWSReward& PWSReward::SetSharedData(const Ref<BaseObject>& sharedData) {
  return After(reward = sharedData.To<Reward>());
}

void PWSReward::RenderPipeline() {
  // Particles show even a single one as "+1", while any other reward gets a number only from 2
  // upwards.
  const bool showsCount = reward->isParticle() || reward->getCount() > 1;
  rewardText = New<PTextWithBG>(MFactory::NULL_WORLD(root))->Render().SetName("TournamentReward").SetScale(0.8f);
  rewardText->SetBackground(MSpriteCache::Get(reward->getIcon()));
  rewardText->SetTextPosition(-295, -77).SetAlignment(Anchor::MiddleRight);
  rewardText->SetText(showsCount ? "+" + std::to_string(reward->getCount()) : "", FontID::WHITE, 80);
  MAnimations& clips = root->EnableAnimations().Animations();
  clips.AddPreMadeAnimation("rewardScreen/rewardShow").AddPreMadeAnimation("rewardScreen/rerollItem");
}

PWSReward& PWSReward::Show(float seconds) {
  MCoroutine::Instance().Init(iShow(seconds));
  return *this;
}

Routine PWSReward::iShow(float seconds) {
  co_await WaitSeconds(seconds);
  // The badge may have gone during the wait.
  if (root) root->Animations().Play("rewardShow");
}

PWSReward& PWSReward::IncreaseCount(int byMultiply) {
  if (!reward->isParticle() || reward->getCount() <= 0 || !rewardText) return *this;
  // The flip reads the count only after its 0.4 seconds, so it shows the product although the
  // multiplication comes after this line.
  MCoroutine::Instance().Init(iFlipToCount());
  MultiplyWonParticles(reward, byMultiply);
  return *this;
}

Routine PWSReward::iFlipToCount() {
  root->Animations().Play(kFlipClip);
  co_await WaitSeconds(0.4f);
  if (root) rewardText->SetText(std::to_string(reward->getCount()), FontID::WHITE, 100);
}

PWSReward& PWSReward::SwapChest(Ref<Reward> upgraded) {
  if (!reward->isChest()) return *this;
  // Replaced before the flip starts, because the flip takes the new icon from this field.
  reward = std::move(upgraded);
  MCoroutine::Instance().Init(iFlipToChest());
  New<SERVER_EVENT_GET_MY_CHESTS>()->Execute();
  return *this;
}

Routine PWSReward::iFlipToChest() {
  root->Animations().Play(kFlipClip);
  co_await WaitSeconds(0.45f);
  if (!root) co_return;
  rewardText->SetBackground(MSpriteCache::Get(reward->getIcon()));
  rewardText->SetText(TranslationDefaults::lblNew, FontID::WHITE, 70);
}
