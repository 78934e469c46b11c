/*
 * Builds a fighter around one Spine skeleton and forwards dressing to its custom skin, placing to
 * the skeleton and timed moves to an animator. RenderPipeline creates these three, and nearly
 * everything else relies on them. Shared data must be set before ReloadFighter, and the hit boxes
 * must be added before particles or collision controllers are bound to them. A timed move plays
 * one animation, locks the animator and queues the next; Unlocker can lift that lock early.
 */
#include "fight/engine/fighter/fighter_view.h"

#include <algorithm>
#include <array>

#include "domain/constants/animation_names.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "fight/engine/fighter/hit_colliders.h"
#include "framework/debug.h"
#include "framework/effects/spine_animator.h"
#include "framework/effects/spine_customization.h"
#include "framework/effects/spine_skeleton.h"
#include "framework/entities/asset_caches.h"
#include "framework/entities/bounding_box.h"
#include "framework/entities/factory.h"
#include "framework/entities/mono_behaviour.h"
#include "items/model/character.h"
#include "items/model/constants_skins.h"
#include "items/model/skin.h"

// The skeleton comes first, because both the custom skin and the animator are made from it.
void PFighter::RenderPipeline() {
  mSpineSkeleton = MFactory::CreateMSpineSk(root, MSpineCache::Get("character/newHeavy"), AnimationNames::IDLE,
                                            "Karateka_Heavy_Master", true, "fighter", 0, 0, 1);
  mSpineSkeleton->SetTimeScale(1);
  mSpineCustomization = mSpineSkeleton->AddCustomSkin();
  InitAnimator(0);
}

PFighter& PFighter::SetSharedData(const Ref<BaseObject>& sharedData) {
  const Ref<Character> character = sharedData.As<Character>();
  // As gives null for another type while To throws, so the character is tried first and the
  // loadout last. The nullopt stands for the missing abilities.
  fighter = character ? New<FighterBase>(character->getId(), std::nullopt, character) : sharedData.To<FighterBase>();
  return *this;
}

// Needs SetSharedData first, as the loadout is read without a check. All five parts are set before
// the single Reload, so the skin is rebuilt once and not once for each part.
PFighter& PFighter::ReloadFighter() {
  const Character& character = *fighter->getCharacter();
  mSpineCustomization->SetCharacter(character.getEquipName())
      .SetKimono(character.getKimono()->getEquipName())
      .SetGloves(character.getGloves()->getEquipName())
      .SetFeet(character.getFeet()->getEquipName())
      .SetBelt(character.getEquipedBelt()->getEquipName())
      .Reload();
  return After(mSpineSkeleton->SetName(character.getName()));
}

PFighter& PFighter::ChangeSkin(const Ref<Skin>& skin) {
  const std::string& type = skin->getType();
  if (type == CONSTANTS_SKINS::KIMONO) return ChangeKimono(skin->getEquipName());
  if (type == CONSTANTS_SKINS::GLOVES) return ChangeGloves(skin->getEquipName());
  if (type == CONSTANTS_SKINS::FEET) return ChangeFeet(skin->getEquipName());
  if (type == CONSTANTS_SKINS::BELT) return ChangeBelt(skin->getEquipName());
  // A skin of another type leaves the fighter as he is.
  return *this;
}

// Trying on gloves puts them on and then restores the player's own kimono and feet, so a kimono
// tried on just before does not linger. Each piece goes through ChangeSkin and so reloads the skin
// by itself.
PFighter& PFighter::ChangeSkinReloadOthers(const Ref<Skin>& skin) {
  static constexpr std::array kOutfit = {CONSTANTS_SKINS::KIMONO, CONSTANTS_SKINS::GLOVES, CONSTANTS_SKINS::FEET};
  ChangeSkin(skin);
  if (std::ranges::find(kOutfit, skin->getType()) == kOutfit.end()) return *this;
  for (const char* type : kOutfit) {
    if (type != skin->getType()) ChangeSkin(MDomainCache::player->getCharacter()->getEquipedSkin(type));
  }
  return *this;
}

PFighter& PFighter::ChangeKimono(const std::string& equipName) {
  return After(mSpineCustomization->SetKimono(equipName).Reload());
}

PFighter& PFighter::ChangeGloves(const std::string& equipName) {
  return After(mSpineCustomization->SetGloves(equipName).Reload());
}

PFighter& PFighter::ChangeFeet(const std::string& equipName) {
  return After(mSpineCustomization->SetFeet(equipName).Reload());
}

PFighter& PFighter::ChangeBelt(const std::string& equipName) {
  return After(mSpineCustomization->SetBelt(equipName).Reload());
}

PFighter& PFighter::ChangeCharacter(const std::string& equipName) {
  return After(mSpineCustomization->SetCharacter(equipName).Reload());
}

PFighter& PFighter::SetPosition(float x, float y) { return After(mSpineSkeleton->SetPosition(x, y)); }

PFighter& PFighter::SetScale(float value) { return After(mSpineSkeleton->SetScale(value)); }

PFighter& PFighter::SetScale(float scaleX, float scaleY) { return After(mSpineSkeleton->SetScale(scaleX, scaleY)); }

PFighter& PFighter::FlipX() { return After(mSpineSkeleton->FlipX()); }

PFighter& PFighter::SetParent(const Ref<MEntity>& parent) { return After(mSpineSkeleton->SetParent(parent)); }

PFighter& PFighter::SetLayer(int order) { return After(mSpineSkeleton->SetMeshLayer(order)); }

PFighter& PFighter::Destroy() {
  mSpineSkeleton->Destroy();
  return *this;
}

// The track is ignored. Each call puts a fresh animator for the same skeleton in place of the last
// one.
PFighter& PFighter::InitAnimator(int /*track*/) {
  mSpineAnimator = New<MSpineAnimator>(mSpineSkeleton);
  return *this;
}

PFighter& PFighter::SetLoopAnimation(bool loop) { return After(mSpineSkeleton->SetLoop(loop)); }

// Goes straight to the skeleton, so unlike the timed moves below it neither locks the animator nor
// queues a follow-up.
PFighter& PFighter::SetAnimation(const std::string& animationName) {
  CheckState();
  return After(mSpineSkeleton->SetInitAnimation(animationName));
}

PFighter& PFighter::SetUninterruptableAnimation(const std::string& animationStart, const std::string& animationEnd) {
  CheckState();
  mSpineAnimator->Play(animationStart, false);
  return LockAndQueue(animationEnd);
}

PFighter& PFighter::SetUninterruptableAnimation(const std::string& animationStart, const std::string& animationEnd,
                                                float cancelPCT) {
  return SetUninterruptableAnimation(animationStart, animationEnd)
      .Unlocker(cancelPCT, nullptr, nullptr, kCurrentTimescale);
}

PFighter& PFighter::InterruptAnimation(const std::string& animationStart, const std::string& animationEnd) {
  mSpineAnimator->Interrupt(animationStart, false);
  return LockAndQueue(animationEnd);
}

PFighter& PFighter::LockAndQueue(const std::string& animationEnd) {
  return After(mSpineAnimator->Lock().Delay(animationEnd, GetAnimationDuration(), true));
}

// An animation of 1 second at double speed lasts 0.5 seconds, so a cancelPCT of 0.6 unlocks after
// 0.3. The exact comparison of floats is sound here, since kCurrentTimescale is passed on
// unchanged as a marker and not computed.
PFighter& PFighter::Unlocker(float cancelPCT, Action preLock, Action postLock, float timescale) {
  const float wholeTime = timescale == kCurrentTimescale ? GetScaledAnimTime() : GetScaledAnimTime(timescale);
  mSpineAnimator->Unlock(wholeTime * cancelPCT, std::move(preLock), std::move(postLock));
  return *this;
}

PFighter& PFighter::SetTimeScale(float value) {
  CheckState();
  return After(mSpineSkeleton->SetTimeScale(value));
}

// Here time is the share of the remaining way and not seconds. From 1 towards 2 with 0.25, the
// first call gives 1.25 and the next 1.4375, so repeated calls slow down as they near the end.
PFighter& PFighter::LerpTimeScale(float end, float time) {
  return SetTimeScale(Lerp(mSpineAnimator->GetTimeScale(), end, time));
}

// Easing nears 1 without quite landing on it, hence the margin. Halving the gap from 2, the ninth
// step gives about 1.00195 and still counts as fast, while the tenth gives about 1.00098 and does
// not.
bool PFighter::TimeScaleHack() const { return mSpineAnimator->GetTimeScale() > 1.001f; }

float PFighter::GetCurrentAnimTime() const { return mSpineAnimator->GetCurrentAnimTime(); }

float PFighter::GetAnimationDuration() const { return mSpineAnimator->GetDuration(); }

float PFighter::GetScaledAnimTime(float timescale) const { return mSpineAnimator->GetScaledDuration(timescale); }

float PFighter::GetScaledAnimTime() const { return mSpineAnimator->GetScaledDuration(); }

float PFighter::GetCurrentAnimPCT() const { return mSpineAnimator->GetCurrentAnimPCT(); }

// The bone and box names must match the skeleton's data. The limb boxes use the shared constants
// because the colliders compare the name of the box that enters with those same constants.
PFighter& PFighter::AddBoundingBoxes() {
  CheckState();
  head = MFactory::CreateMBoundingBox(mSpineSkeleton, "Head", "Head_Box");
  body = MFactory::CreateMBoundingBox(mSpineSkeleton, "Spine_1", "Torso_Box");
  leftFist = MFactory::CreateMBoundingBox(mSpineSkeleton, "L_Fist", kLeftFistBox);
  rightFist = MFactory::CreateMBoundingBox(mSpineSkeleton, "R_Fist", kRightFistBox);
  leftFoot = MFactory::CreateMBoundingBox(mSpineSkeleton, "bone", kLeftFootBox);
  rightFoot = MFactory::CreateMBoundingBox(mSpineSkeleton, "R_Foot", kRightFootBox);
  return *this;
}

// The box must exist already, so AddBoundingBoxes has to run before any particle is bound.
PFighter& PFighter::BindParticle(const Ref<MBoundingBox>& box, const Ref<MParticle>& particle) {
  return After(box->BindParticle(particle));
}

// Needs the head and body boxes. The player is the one who gets hit on them, and the opponent is
// the one who strikes.
PFighter& PFighter::AddCollisionControllers(const Ref<PPlayer>& player, const Ref<PPlayer>& opponent) {
  headCollider = New<MMonoBehaviour<HeadCollider>>(Ref<MEntity>(head));
  bodyCollider = New<MMonoBehaviour<BodyCollider>>(Ref<MEntity>(body));
  return UpdateCollisionControllers(player, opponent);
}

// Binds the existing colliders anew, for instance to another opponent, without creating more of
// them. AddCollisionControllers must have run once.
PFighter& PFighter::UpdateCollisionControllers(const Ref<PPlayer>& player, const Ref<PPlayer>& opponent) {
  headCollider->Controller().Initialize(player, opponent);
  bodyCollider->Controller().Initialize(player, opponent);
  return *this;
}

std::string PFighter::GetHeadAttachementName() const { return head->GetBoundingBox().AttachmentName(); }

std::string PFighter::GetBodyAttachementName() const { return body->GetBoundingBox().AttachmentName(); }

float PFighter::DEBUG_Timescale() const { return mSpineAnimator->GetTimeScale(); }

void PFighter::DEBUG_ATTACHMENT() const { MDebug::Log("ID: " + GetHeadAttachementName()); }

void PFighter::DEBUG_ENTRIES() const {
  static constexpr std::array kLabels = {"entry  1: ", "entry  2: ", "entry  3: ", "entry 4: "};
  const auto& entries = mSpineSkeleton->GetPlayer().Entries();
  // Four lines are logged in any case; a track beyond the last entry shows its label alone.
  for (std::size_t i = 0; i < kLabels.size(); ++i) {
    MDebug::Log(kLabels[i] + (i < entries.size() ? entries[i].animation->name : ""));
  }
}
