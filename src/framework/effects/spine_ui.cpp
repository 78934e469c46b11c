/*
 * Drives a skeleton player and its canvas graphic, both taken from the entity's node. The setup
 * setters only fill the player's `setup` until `Init`, while the play, speed and colour calls act
 * at once. A fighter's move additionally hooks the player's completion event, which leads back to
 * the looping idle.
 */
#include "framework/effects/spine_ui.h"

#include "domain/constants/animation_names.h"
#include "framework/effects/spine_customization.h"
#include "framework/entities/entity_cache.h"
#include "host/scene/node.h"
#include "host/skeleton/skeleton_drawables.h"
#include "host/ui/layout.h"

MSpineUI::MSpineUI(const Ref<MEntity>& parent)
    : MEntityOf(MKey::mSpineUI, parent),
      player(GetNode().Require<host::SkeletonPlayer>()),
      skeletonGraphic(GetNode().Require<host::SkeletonGraphic>()) {}

MSpineUI& MSpineUI::SetDataAsset(Ref<host::SkeletonData> skeletonDataAsset) {
  dataAsset = std::move(skeletonDataAsset);
  player->setup.data = dataAsset;
  return *this;
}

MSpineUI& MSpineUI::SetSkin(std::string skinName) {
  player->setup.skin = std::move(skinName);
  return *this;
}

MSpineUI& MSpineUI::SetAnimation(std::string animationName) {
  player->setup.animation = std::move(animationName);
  return *this;
}

MSpineUI& MSpineUI::SetLoop(bool value) {
  player->setup.loop = value;
  return *this;
}

MSpineUI& MSpineUI::Init() {
  player->Init();
  return *this;
}

MSpineUI& MSpineUI::SetTimeScale(float timeScale) {
  player->SetSpeed(timeScale);
  return *this;
}

// Leaves `setup` as it is, so a later `Init` still goes by the animation named there.
MSpineUI& MSpineUI::PlayAnimation(const std::string& animationName, bool loop) {
  player->Set(animationName, loop);
  return *this;
}

MSpineUI& MSpineUI::PlayAnimationFigher(const std::string& animationStart, float timeScale) {
  PlayAnimation(animationStart, false);
  // The exchange gives the old value, so only the first move adds a listener; a second one would
  // restart the idle twice for each ending.
  if (!std::exchange(returnsToIdle, true)) {
    player->AddCompletionListener([self = Ref(*this)] { self->OnAnimationCompleteFigher(); });
  }
  return SetTimeScale(timeScale);
}

// The speed belongs to the player rather than to one animation, so without the reset a move played
// at 2 would leave the idle running at 2.
void MSpineUI::OnAnimationCompleteFigher() { PlayAnimation(AnimationNames::IDLE, true).SetTimeScale(1); }

MSpineUI& MSpineUI::DisableRaycast() {
  skeletonGraphic->SetRaycastTarget(false);
  return *this;
}

MSpineUI& MSpineUI::SetColor(int r, int g, int b, int a) {
  skeletonGraphic->SetColor(Color::FromBytes(r, g, b, a));
  return *this;
}

// From 0 to 255, and any tint set before is replaced.
MSpineUI& MSpineUI::SetAlpha(int a) { return SetColor(255, 255, 255, a); }

MSpineUI& MSpineUI::AddLayoutElement(bool ignore) {
  GetNode().GetOrAdd<host::LayoutElement>().SetIgnored(ignore);
  return *this;
}

Ref<MSpineCustomization> MSpineUI::AddCustomSkin() { return MSpineCustomization::AddTo(*player); }
