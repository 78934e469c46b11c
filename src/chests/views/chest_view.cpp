/*
 * Drives one chest skeleton through its clips. The render creates the skeleton for the bound chest
 * and an animator over it; the other methods play a clip at once or queue it behind a delay taken
 * from another clip's length. MoveUp and SetParticle each work on a part that
 * AddAnimationComponents or AddBoundingBox must have made first.
 */
#include "chests/views/chest_view.h"

#include "chests/model/chest_base.h"
#include "domain/constants/animation_names.h"
#include "framework/effects/spine_animator.h"
#include "framework/effects/spine_skeleton.h"
#include "framework/entities/bounding_box.h"
#include "framework/view_kit.h"

namespace {

constexpr float kTimeScale = 1.2f;
constexpr const char* kMoveUpClip = "chestMoveUp";

// A chest of type silver wears the skin silver_chest, so the skeleton data must hold a skin named
// this way for each type.
std::string SkinOf(const ChestBase& chest) { return chest.getType() + "_chest"; }

}  // namespace

PChest& PChest::SetSharedData(const Ref<BaseObject>& sharedData) { return After(chest = sharedData.To<ChestBase>()); }

void PChest::RenderPipeline() {
  const Vec2 place = chest->getPositionInSlot();
  chestSpine = MFactory::CreateMSpineSk(root, MSpineCache::Get(chest->getSkData()), AnimationNames::ENTRANCE,
                                        SkinOf(*chest), false, chest->getType(), place.x, place.y, 40);
  chestSpine->SetMeshLayer(1);
  mSpineAnimator = New<MSpineAnimator>(chestSpine);
}

// Only the skin follows a newly bound chest; the skeleton data and the place in the slot stay as
// they were rendered.
void PChest::Update() { chestSpine->SetInitSkin(SkinOf(*chest)).Init(); }

PChest& PChest::SetLayer(int layerOrder) { return After(chestSpine->SetMeshLayer(layerOrder)); }

PChest& PChest::SetChestPosition(float x, float y) { return After(chestSpine->SetPosition(x, y)); }

PChest& PChest::AddAnimationComponents() {
  const Ref<host::Clip> rise = MAnimationBuilder::TranslationY(root, 0.5f, -561, 32);
  chestSpineMove = New<MAnimation>(root)->AddAnimationComponent().BuildAnimationClip(rise, kMoveUpClip);
  // A new animator over the same skeleton takes the place of the one made in the render.
  mSpineAnimator = New<MSpineAnimator>(chestSpine);
  return *this;
}

PChest& PChest::MoveUp() { return After(chestSpineMove->Play(kMoveUpClip)); }

PChest& PChest::AddBoundingBox() {
  chestBoundingBox = MFactory::CreateMBoundingBox(chestSpine, "Particle_Container", "");
  return After(chestBoundingBox->SetName("ParticleRootBoneFollower"));
}

PChest& PChest::SetParticle(const Ref<MParticle>& particle) { return After(chestBoundingBox->BindParticle(particle)); }

PChest& PChest::Spawn() { return After(mSpineAnimator->Play(AnimationNames::ENTRANCE, false)); }

PChest& PChest::SpawnDelay(bool loop) { return QueueShake(mSpineAnimator->GetDuration(), loop); }

PChest& PChest::DelayShake(bool canLoop) {
  return QueueShake(mSpineAnimator->GetDuration(AnimationNames::ENTRANCE), canLoop);
}

// Both delayed rattles end here, so each also sets the skeleton to 1.2 times its normal speed.
PChest& PChest::QueueShake(float delay, bool loop) {
  chestSpine->SetTimeScale(kTimeScale);
  return After(mSpineAnimator->Delay(AnimationNames::CLOSED_SHAKE, delay, loop));
}

PChest& PChest::ShakeLoop() { return After(mSpineAnimator->Play(AnimationNames::CLOSED_SHAKE, true)); }

PChest& PChest::Open() { return After(mSpineAnimator->Play(AnimationNames::GET_CHEST_CLOSED_TO_OPEN(chest), false)); }

PChest& PChest::AfterSpawn(const Ref<MButton>& /*toUnlock*/) {
  const std::string opening = AnimationNames::GET_CHEST_CLOSED_TO_OPEN(chest);
  const float untilOpening = mSpineAnimator->GetDuration();
  const float untilAstir = (untilOpening + mSpineAnimator->GetDuration(opening)) / kTimeScale;
  chestSpine->SetTimeScale(kTimeScale);
  mSpineAnimator->Delay(opening, untilOpening, false).Delay(AnimationNames::GET_OPEN_SHAKE(chest), untilAstir, true);
  return *this;
}

PChest& PChest::Tap(const Ref<MButton>& toUnlock, float cancelPCT, const Ref<AnimationCondition>& condition) {
  const std::string throwing = AnimationNames::GET_OPEN_OPEN(chest);
  const float duration = mSpineAnimator->GetDuration(throwing);
  // The lock taken here is the one that UnlockAfter lifts below.
  mSpineAnimator->Play(throwing, false).Lock().Delay(AnimationNames::GET_OPEN_SHAKE(chest), duration, true);

  const auto disable = [toUnlock] { toUnlock->Disable(); };
  const auto enable = [toUnlock] {
    if (toUnlock) toUnlock->Enable();
  };
  // The wait is a share of the clip's real playing time, hence the division by the time scale.
  // With cancelPCT 0.5, a clip of 1.2 and a scale of 1.2, the button returns after 0.5, provided
  // the condition holds.
  mSpineAnimator->UnlockAfter(cancelPCT * duration / mSpineAnimator->GetTimeScale(), disable, enable, condition);
  return *this;
}
