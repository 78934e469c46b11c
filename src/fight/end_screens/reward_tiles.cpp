/*
 * Builds the single tiles of an end screen: particles, medals, chests and plain icons. A tile gets
 * its reward first and creates its parts from it when it renders, so the calls that play or
 * restyle it come afterwards. Particle tiles wait to be played, whereas a chest starts its own
 * upgrade offer while rendering. When an elixir is used, the tile is redrawn from the changed or
 * replaced reward.
 */
#include "fight/end_screens/reward_tiles.h"

#include "chests/model/my_chests.h"
#include "chests/model/reward.h"
#include "chests/views/chest_view.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "framework/effects/particle.h"
#include "framework/view_kit.h"
#include "net/loaders/collection_loaders.h"
#include "shop/elixirs/offer_commands.h"

void MultiplyWonParticles(const Ref<Reward>& reward, int factor) {
  const Ref<Player> player = MDomainCache::player;
  if (!player) return;
  // The old amount is taken back before the multiplied one is added. For 50 won and a factor of 2,
  // the balance loses 50 and gains 100, so it ends 50 higher. The count must be read here, before
  // the next line multiplies it.
  player->takeMoney(reward->getCount(), reward->getType());
  player->addParticle(reward->multiplayCount(factor));
}

PWSRewardNew& PWSRewardNew::SetSharedData(const Ref<BaseObject>& sharedData) {
  return After(reward = sharedData.To<Reward>());
}

void PWSParticle::RenderPipeline() {
  particle = MParticle::Create(root, "endScreen/win_" + reward->getType(), true, false, 0, 0);
  // Scale 0 keeps the number invisible until its clip plays.
  count = MFactory::CreateMText(root, Amount("+"), "count", 51, -46, 60)->SetScale(0);
  count->EnableAnimations().Animations().AddPreMadeAnimation("endScreen/winScreenParticleCount");
}

std::string PWSParticle::Amount(const char* prefix) const { return prefix + std::to_string(reward->getCount()); }

PWSParticle& PWSParticle::Play() {
  if (!particle) return *this;
  particle->Play();
  count->Animations().Play("winScreenParticleCount");
  return *this;
}

PWSParticle& PWSParticle::Replay() {
  // Stopped first so that the effect starts over instead of just running on.
  if (particle) particle->Stop();
  return Play();
}

PWSParticle& PWSParticle::ElixirUpdate() {
  // An elixir may be answered after the screen has gone.
  if (!root) return *this;
  count->SetText(Amount("+")).SetFont(FontID::GREEN);
  return Replay();
}

PWSParticle& PWSParticle::SetForKeys() {
  // Works on the parts made in rendering, so it can only follow that.
  particle->SetPosition(0, -155, 0);
  count->SetText(Amount("x")).SetFontSize(70).SetPosition(34, -183);
  return *this;
}

PWSParticle& PWSParticle::SetPropertiesWhenMainReward() {
  particle->SetPosition(16, -93, 0);
  count->SetText(Amount("")).SetFontSize(90).SetPosition(16, -261);
  return *this;
}

void PWSMedals::RenderPipeline() {
  icon = MFactory::CreateMImage(root, MSpriteCache::Get("Icon_Medal"), "medalImg", -187, -50, 0.52f);
  // Without a reward the text reads "+ 0 medals", and it turns red below.
  const std::string text = "+ " + std::to_string(reward ? reward->getCount() : 0) + " medals";
  amount = MFactory::CreateMText(root, text, "medalAmount", 292, -42, 60)->SetAlignment(Anchor::MiddleLeft);
  if (!reward) amount->SetFont(FontID::RED);
}

void PWSChest::RenderPipeline() {
  chest = New<PChest>(MFactory::NULL_WORLD(root));
  // The view needs its model before it renders.
  BindChest();
  chest->Render().SetName(reward->getType()).SetLayer(8).SpawnDelay();
  MakeUpgradeOffer();
}

void PWSChest::BindChest() {
  const auto model = New<Chest>(reward->getType());
  const Vec3 placement = model->getWinScreenProperties();
  // The vector holds a position in x and y, and the scale in z.
  chest->SetSharedData(model).SetScale(placement.z).SetPosition(placement.x, placement.y);
}

PWSChest& PWSChest::MakeUpgradeOffer() {
  MCoroutine::Instance().Init(iMakeUpgradeOffer());
  return *this;
}

Routine PWSChest::iMakeUpgradeOffer() {
  // Copied before the wait, so the offer keeps this slot even if the tile's reward is replaced
  // meanwhile.
  const std::string slotId = reward->getSlotId();
  const Ref<Chest> owned = MDomainCache::myChests->findChest(slotId);
  // A chest that is in none of the player's slots, or that cannot be upgraded, gets no offer.
  if (!owned || !owned->isUpgradeable()) co_return;
  co_await WaitSeconds(0.5f);
  New<EVENT_ELIXIR_MAKE_OFFER_UPGRADE>(*this, slotId)->Execute();
}

PWSChest& PWSChest::SwapChest() {
  if (!reward->isChest()) return *this;
  // The answer may come after the screen has been left, and the slots must still learn of the new chest.
  if (root) {
    BindChest();
    chest->Update();
  }
  New<SERVER_EVENT_GET_MY_CHESTS>()->Execute();
  return *this;
}

PWSChest& PWSChest::ElixirUpdate(const Ref<Elixir>& /*elixir*/, const Ref<BaseObject>& param) {
  // The tile gets a new reward made from the chest's type alone. The reward object it was given
  // stays untouched.
  reward = New<Reward>(param.To<Chest>()->getType());
  return SwapChest();
}

PWSChest& PWSChest::UseElixir(const Ref<Elixir>& elixir) {
  elixir->useElixir();
  return *this;
}

void PWSItem::RenderPipeline() {
  icon = MFactory::CreateMImage(root, MSpriteCache::Get(reward->getIcon()), "icon", 0, 0, 1);
}
