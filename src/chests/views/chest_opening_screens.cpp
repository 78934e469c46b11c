#include "chests/views/chest_opening_screens.h"

#include <stdexcept>

#include "chests/commands/opening_commands.h"
#include "chests/model/chest_base.h"
#include "chests/views/chest_view.h"
#include "domain/constants/constants_sounds.h"
#include "framework/audio/audio_player.h"
#include "framework/effects/particle.h"
#include "framework/widgets/bars/loading_circles.h"
#include "host/render/screen.h"
#include "host/scene/node.h"
#include "host/ui/canvas.h"
#include "shop/elixirs/elixir_offer.h"

namespace {

constexpr float kCancelPCT = 0.4f;
constexpr const char* kLoopEffect = "Chest_Open_Loop";
constexpr const char* kBurstEffect = "Chest_Open_Burst";
constexpr const char* kRaysEffect = "Reward_BG";
constexpr float kBackgroundScale = 4.7f;
/// The chest of a bought or daily chest's screen is drawn over the screen's canvas, as its cards are over the chest.
constexpr int kNewChestLayer = 9;

/// The background covers the design's screen with a little to spare. A taller screen shows more above and below it, and
/// a wider one more beside it, where its edge and the pages around would show, so there it grows by as much.
float BackgroundScale() { return kBackgroundScale * host::screen::CoverFactor(); }

Ref<MButton> CreateTapArea(const Ref<MCanvas>& uiElements, const Ref<AMScriptableEvent>& command) {
  const Ref<MButton> tap =
      MFactory::CreateMButton(uiElements, nullptr, "tap", command, 0, -230, 1)->SetSize(1080, 1920);
  tap->MImage()->SetAlpha(0);
  return tap;
}

Ref<PChest> CreateChest(const Ref<MEntity>& root, const Ref<ChestBase>& chest, int layer) {
  const Ref<MEntity> holder = MFactory::NULL_EMPTY(root);
  const Ref<PChest> view = New<PChest>(holder)->SetSharedData(chest).Render();
  view->SetScale(3.5f).SetName(chest->getType()).SetPosition(0, -561);
  return view->SetLayer(layer).AddAnimationComponents();
}

/// The chest's bone counts in units of about 140 of the screen's, so the effects that it carries are put at its mouth:
/// the places they are made at would set the burst far beside the screen there.
void BindToMouth(PChest& chest, const Ref<MParticle>& loop, const Ref<MParticle>& burst) {
  chest.AddBoundingBox().SetParticle(loop).SetParticle(burst);
  loop->SetPosition(0, 0, 0);
  burst->SetPosition(0, 0, 0);
}

}  // namespace

PMSChestReward& PMSChestReward::SetScriptedEvent(Ref<AmServerCallEvent> value) {
  eventToWait = std::move(value);
  return *this;
}

PMSChestReward& PMSChestReward::SetSharedData(const Ref<BaseObject>& sharedData, bool tutorial) {
  chest = sharedData.To<ChestBase>();
  isTutorialChest = tutorial;
  return *this;
}

void PMSChestReward::ReadEffectsAhead() {
  // The elixir's offer, which a tap on a card may bring up, is read with them: parsing its bottle was half of that tap.
  MParticle::ReadAhead({kLoopEffect, kBurstEffect, kRaysEffect, PElixirOffer::kDrinkEffect});
}

void PMSChestReward::RenderPipeline() {
  // What its taps play as the rewards come out.
  MAudioPlayer::DecodeAhead(
      {CONSTANTS_SOUNDS::CHESTSLOTONE, CONSTANTS_SOUNDS::CHESTSLOTLAST, CONSTANTS_SOUNDS::WINDPARTICLE,
       CONSTANTS_SOUNDS::WATERPARTICLE, CONSTANTS_SOUNDS::EARTHPARTICLE, CONSTANTS_SOUNDS::ABILITYREWARD,
       CONSTANTS_SOUNDS::SKINREWARD, CONSTANTS_SOUNDS::ELIXIRREWARD, CONSTANTS_SOUNDS::DIAMONDREWARD});
  uiElements = MFactory::NULL_WORLD(root)->AddRaycaster().SetName("uiElements");
  background =
      MFactory::CreateMImage(uiElements, MSpriteCache::Get("Shop_Item_Gray"), "background", 0, 0, BackgroundScale())
          ->SetColor(chest->getMSColor());
  chestSpine = CreateChest(root, chest, 2);
  const auto tapCommand = New<EVENT_CHEST_MS_GET_REWARD>(*this, chest, eventToWait, isTutorialChest);
  tapAction = CreateTapArea(uiElements, tapCommand);
  chestSpine->AfterSpawn(tapAction);
  Chest_Open_Loop = MParticle::Create(root, kLoopEffect, true, true, 0, 0);
  Chest_Open_Burst = MParticle::Create(root, kBurstEffect, true, false, -10, 4.2f);
  Reward_BG = MParticle::Create(root, kRaysEffect, true, true, -42, 147);
  BindToMouth(*chestSpine, Chest_Open_Loop, Chest_Open_Burst);
  loading = New<PLoadingCircles>(MFactory::NULL_WORLD(root)->OverrideSorting(1))->Render().SetName("LoadingCircles");
  loading->SetPosition(-469, -860).Hide();
}

void PMSChestReward::OnTap(const Ref<AnimationCondition>& condition) {
  chestSpine->Tap(tapAction, kCancelPCT, condition);
  Chest_Open_Burst->Stop();
  Chest_Open_Burst->Play();
}

void PMSChestReward::DisableTap() { tapAction->Disable(); }

void PMSChestReward::EnableTap() { tapAction->Enable(); }

void PMSChestReward::DisableBurstParticle() { Chest_Open_Burst->Disable(); }

void PMSChestReward::MoveChestUp() { chestSpine->MoveUp(); }

void PMSChestReward::HideLoading() { loading->Hide(); }

PMSChestReward& PMSChestReward::StartLoading() { return After(loading->Show().Animate()); }

PMSChestReward& PMSChestReward::StopLoading() { return After(loading->SetDefaultState().Hide()); }

void PMSChestReward::Push(const Ref<BaseObject>& sharedData) {
  SetSharedData(sharedData, isTutorialChest).Render().SetName("ChestMiddleScreen");
}

void PMSChestReward::Update() { throw std::logic_error("The chest's opening screen is not redrawn"); }

PMSChestNew& PMSChestNew::SetSharedData(Ref<ChestBase> dummyChest) {
  chest = std::move(dummyChest);
  return *this;
}

void PMSChestNew::RenderPipeline() {
  uiElements = MFactory::NULL_WORLD(root)->AddRaycaster().SetName("uiElements");
  background =
      MFactory::CreateMImage(uiElements, MSpriteCache::Get("Shop_Item_Gray"), "background", 0, 0, BackgroundScale())
          ->SetColor(chest->getMSColor());
  chestSpine = CreateChest(root, chest, kNewChestLayer);
  chestSpine->SpawnDelay(true);
  ChestWaitGlow = MParticle::Create(root, "shop/Chest_Wait_Glow", true, false, 68, -693);
  tapAction = CreateTapArea(uiElements, nullptr);
  tapAction->Disable();
}

PMSChestNew& PMSChestNew::PlayChestWaitGlow() { return After(ChestWaitGlow->Play()); }

PMSChestNew& PMSChestNew::StopChestWaitGlow() { return After(ChestWaitGlow->Stop()); }

PMSChestNew& PMSChestNew::SpawnParticleEffects() {
  Chest_Open_Loop = MParticle::Create(root, kLoopEffect, true, true, 0, 0);
  Chest_Open_Burst = MParticle::Create(root, kBurstEffect, true, false, -10, 4.2f);
  Reward_BG = MParticle::Create(root, kRaysEffect, true, true, -42, 147);
  // The rays' template is sorted for a screen at the bottom; this one stands over the shop, and its background would
  // hide them: they go over it, and under the chest.
  const host::Canvas* const screen = root->GetNode().Get<host::Canvas>();
  Reward_BG->SetSortingOrder(screen ? screen->SortingOrder() : 0);
  BindToMouth(*chestSpine, Chest_Open_Loop, Chest_Open_Burst);
  return *this;
}

PMSChestNew& PMSChestNew::EnableTapAndSetEvent(const Ref<AmServerCallEvent>& serverCallEvent,
                                               const Ref<ChestBase>& realChest) {
  return EnableTapAndSetEvent(New<EVENT_CHEST_MS_GET_REWARD_NEW>(*this, realChest, serverCallEvent));
}

PMSChestNew& PMSChestNew::EnableTapAndSetEvent(const Ref<AMScriptableEvent>& scriptedEvent) {
  tapAction->AddScriptedEvent(scriptedEvent);
  chestSpine->AfterSpawn(tapAction);
  return After(tapAction->Enable());
}

void PMSChestNew::OnTap(const Ref<AnimationCondition>& condition) {
  chestSpine->Tap(tapAction, kCancelPCT, condition);
  if (Chest_Open_Burst) {
    Chest_Open_Burst->Stop();
    Chest_Open_Burst->Play();
  }
}

void PMSChestNew::DisableTap() { tapAction->Disable(); }

void PMSChestNew::EnableTap() { tapAction->Enable(); }

void PMSChestNew::DisableBurstParticle() {
  if (Chest_Open_Burst) Chest_Open_Burst->Disable();
}

void PMSChestNew::MoveChestUp() { chestSpine->MoveUp(); }
