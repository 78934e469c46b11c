/*
 * Wraps a world fighter skeleton and forwards dressing, animation and speed to it, adding a halo
 * effect of its own. The data must be set before rendering, which binds the skeleton to it and
 * loads its look. Data set later reach the skeleton only through ReloadFighter. The halo runs as a
 * coroutine that moves the skeleton to another layer for a short time.
 */
#include "customization/views/gui_player.h"

#include "domain/constants/animation_names.h"
#include "domain/constants/constants_sounds.h"
#include "fight/engine/fighter/fighter_view.h"
#include "fight/model/fighter_base.h"
#include "framework/audio/audio_player.h"
#include "framework/effects/particle.h"
#include "items/model/ability.h"

namespace {

constexpr float kPerfectBlockTimeScale = 1.4f;
constexpr float kHaloSeconds = 0.2f;

}  // namespace

void PGUIPlayer::RenderPipeline() {
  fighter = New<PFighter>(MFactory::NULL_EMPTY(root));
  fighter->SetSharedData(fighterBase).Render().ReloadFighter();
  fighter->SetScale(kSkeletonScale).SetLayer(kMeshLayer);
  fighter->SetName("GUIPlayer");
  // The halo's root has no parent, and an existing halo is kept, so rendering again doesn't create
  // a second one.
  if (!halo) {
    const Ref<MEntity> haloRoot = MFactory::NULL_EMPTY(nullptr)->SetName("GUI_PLAYER_HALO");
    halo = MParticle::Create(haloRoot, "Halo_GUI", /*isHighPriority=*/true, /*playAtSpawn=*/false, -1093, 224);
  }
}

PGUIPlayer& PGUIPlayer::SetSharedData(Ref<FighterBase> sharedData) {
  fighterBase = std::move(sharedData);
  return *this;
}

PGUIPlayer& PGUIPlayer::SetDefaultPosition() {
  // Only x is compared, so a fighter at (-1099, 0) stays there and isn't moved to y -121.
  if (root->GetPosition().x == kDefaultX) return *this;
  return SetPosition(kDefaultX, kDefaultY);
}

PGUIPlayer& PGUIPlayer::ReloadFighter() { return After(fighter->SetSharedData(fighterBase).ReloadFighter()); }

PGUIPlayer& PGUIPlayer::PlayAnimation(const std::string& animation, bool loop) {
  return After(fighter->SetLoopAnimation(loop).SetAnimation(animation));
}

PGUIPlayer& PGUIPlayer::ChangeSkin(const Ref<Skin>& skin) { return After(fighter->ChangeSkin(skin)); }

PGUIPlayer& PGUIPlayer::ChangeSkinReloadOthers(const Ref<Skin>& skin) {
  return After(fighter->ChangeSkinReloadOthers(skin));
}

PGUIPlayer& PGUIPlayer::PlayPerfectBlock() {
  // The faster speed outlasts the block; ResetTimeScale brings it back to 1.
  return After(fighter->SetTimeScale(kPerfectBlockTimeScale)
                   .InterruptAnimation(AnimationNames::BLOCK_HEAD_L, AnimationNames::IDLE));
}

PGUIPlayer& PGUIPlayer::PreviewAbility(const Ref<Ability>& ability) {
  return After(fighter->InterruptAnimation(ability->getAnimationName(), AnimationNames::IDLE));
}

PGUIPlayer& PGUIPlayer::ResetTimeScale() { return After(fighter->SetTimeScale(1)); }

PGUIPlayer& PGUIPlayer::PlayHalo() {
  // The earlier flare is stopped before the next starts, so that its return to the normal layer
  // can't cut the new one short.
  MCoroutine::Instance().iStop(haloRoutine);
  haloRoutine = MCoroutine::Instance().iStart(iPlayHalo());
  return *this;
}

PGUIPlayer& PGUIPlayer::SetScale(float scale) { return After(fighter->SetScale(scale)); }

Routine PGUIPlayer::iPlayHalo() {
  MAudioPlayer::Play(CONSTANTS_SOUNDS::HALO, /*loop=*/false, 1);
  // Stopping first makes a flare that is still playing start over.
  halo->Stop().Play();
  fighter->SetLayer(kHaloMeshLayer);
  // Also when a reload stops it, the fighter must not stay behind the page.
  const ScopeExit back([this] {
    if (fighter) fighter->SetLayer(kMeshLayer);
  });
  // The guard above lives until the routine ends, so the layer goes back from -1 to 1 after 0.2
  // seconds.
  co_await WaitSeconds(kHaloSeconds);
}
