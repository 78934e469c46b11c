/*
 * Draws an ability's gem as a Spine figure: the element picks the skeleton, the level picks the
 * animation. Around it stand three glow particles and an invisible blocker. The ability must be
 * set before rendering, since the first skeleton, animation and place are all read from it. After
 * the ability changes, `Update` loads the matching skeleton, and `Play` then runs the animation of
 * its level.
 */
#include "items/views/gem.h"

#include <algorithm>

#include "framework/effects/particle.h"
#include "framework/effects/spine_animator.h"
#include "framework/effects/spine_ui.h"
#include "framework/view_kit.h"
#include "framework/widgets/popups/blocker.h"
#include "items/model/ability.h"

namespace {

// Both the playback and `GetAnimDuration` use this speed; if they differed, whoever waits for the
// duration would wake too early or too late.
constexpr float kTimeScale = 2;
constexpr int kInFrontOfCard = 5;
constexpr int kBehindCard = -1;
constexpr const char* kHighlightClip = "abGemBeginEnchant";
constexpr const char* kGlowPrefix = "abilityCard/Gem_Particle_";

std::string SkeletonOf(std::string_view element) { return "enchant/" + std::string(element) + "Gem"; }

// Level 0 gives "lvl_1", as level 1 does, and level 3 gives "lvl_3".
std::string AnimationOf(int level) { return "lvl_" + std::to_string(std::max(level, 1)); }

Ref<MParticle> CreateGlow(const Ref<MEntity>& root, const std::string& element) {
  return MParticle::Create(root, kGlowPrefix + element, true, false, -4, -208);
}

}  // namespace

std::vector<std::string> PGemNew::Skeletons() {
  std::vector<std::string> skeletons;
  for (const char* element : {CONSTANTS_ABILITY::TYPE_EARTH, CONSTANTS_ABILITY::TYPE_FIRE, CONSTANTS_ABILITY::TYPE_WIND,
                              CONSTANTS_ABILITY::TYPE_WATER}) {
    skeletons.push_back(SkeletonOf(element));
  }
  return skeletons;
}

void PGemNew::ReadEffectsAhead() {
  const std::string fire = kGlowPrefix + std::string(CONSTANTS_ABILITY::TYPE_FIRE);
  const std::string wind = kGlowPrefix + std::string(CONSTANTS_ABILITY::TYPE_WIND);
  const std::string water = kGlowPrefix + std::string(CONSTANTS_ABILITY::TYPE_WATER);
  MParticle::ReadAhead({fire.c_str(), wind.c_str(), water.c_str()});
}

PGemNew& PGemNew::SetSharedData(Ref<Ability> value) { return After(ability = std::move(value)); }

void PGemNew::RenderPipeline() {
  // Order 1 puts the blocker under the gem while that is in front (5), and over it once it is sent
  // behind (-1).
  blocker = New<PBlocker>(MFactory::NULL_WORLD(root)->OverrideSorting(1))->Render().SetName("Blocker");
  blocker->SetPosition(0, -193).SetDarkness(0).Disable().EnableRaycast();
  gemRoot = MFactory::NULL_WORLD(root)->OverrideSorting(kInFrontOfCard).SetName("gemRoot");
  gem = MFactory::CreateMSpineUI(gemRoot, MSpineCache::Get(SkeletonPath()), AnimationOf(ability->getLevel()), "default",
                                 false, "gem", 0, 0, 1);
  gem->DisableRaycast().SetTimeScale(kTimeScale);
  PlaceGem();
  fireGlow = CreateGlow(root, CONSTANTS_ABILITY::TYPE_FIRE);
  windGlow = CreateGlow(root, CONSTANTS_ABILITY::TYPE_WIND);
  waterGlow = CreateGlow(root, CONSTANTS_ABILITY::TYPE_WATER);
  // Loaded without starting; `HighlightOn` plays it.
  root->EnableAnimations().Animations().AddPreMadeAnimation("ability/abGemBeginEnchant").PlayAutomatically(false);
}

std::string PGemNew::SkeletonPath() const {
  // Without one of these three elements the earth gem is drawn, whatever `getEnchantment` returns.
  const bool hasOwnGem = ability->enchantedFire() || ability->enchantedWind() || ability->enchantedWater();
  return SkeletonOf(hasOwnGem ? ability->getEnchantment() : CONSTANTS_ABILITY::TYPE_EARTH);
}

void PGemNew::PlaceGem() {
  // The z is no depth here: it holds the gem's scale.
  const Vec3 transform = ability->getGemTransform();
  gem->SetPosition(transform.x, transform.y).SetScale(transform.z);
}

PGemNew& PGemNew::Update() { return Update(ability->getLevel()); }

// Only the animation follows `level`. With 4 given for an ability at level 3, "lvl_4" is set,
// while skeleton and place still come from the ability as it stands.
PGemNew& PGemNew::Update(int level) {
  gem->SetDataAsset(MSpineCache::Get(SkeletonPath())).SetAnimation(AnimationOf(level)).Init();
  PlaceGem();
  return *this;
}

PGemNew& PGemNew::Play() { return After(gem->PlayAnimation(AnimationOf(ability->getLevel()), false)); }

float PGemNew::GetAnimDuration() const {
  return MSpineAnimator(gem).GetScaledDuration(AnimationOf(ability->getLevel()), kTimeScale);
}

PGemNew& PGemNew::Show() {
  blocker->Show();
  PlaceGem();
  return After(gemRoot->OverrideSorting(kInFrontOfCard));
}

// Changes the sorting order alone. The gem stays active, and the blocker that `Show` brought out
// remains until `DisableBlocker`.
PGemNew& PGemNew::Hide() { return After(gemRoot->OverrideSorting(kBehindCard)); }

PGemNew& PGemNew::EnableBlocker() { return After(blocker->Show().Enable().DisableRaycast()); }

PGemNew& PGemNew::DisableBlocker() { return After(blocker->Hide().Disable().EnableRaycast()); }

PGemNew& PGemNew::HighlightOn() { return After(root->Animations().Play(kHighlightClip)); }

// Runs the clip of `HighlightOn` backwards, so a change to that clip alters both directions.
PGemNew& PGemNew::HighlightOff() { return After(root->Animations().Reverse(kHighlightClip)); }

Ref<MParticle> PGemNew::GlowOf(std::string_view enchant) const {
  if (enchant == CONSTANTS_ABILITY::TYPE_FIRE) return fireGlow;
  if (enchant == CONSTANTS_ABILITY::TYPE_WIND) return windGlow;
  if (enchant == CONSTANTS_ABILITY::TYPE_WATER) return waterGlow;
  return nullptr;
}

PGemNew& PGemNew::ShowGlow(std::string_view enchant) {
  // Stopped first, so that a glow still running begins again. Earth has no glow, and then nothing
  // happens.
  if (const Ref<MParticle> glow = GlowOf(enchant)) glow->Stop().Play();
  return *this;
}

PGemNew& PGemNew::HideGlow() {
  // Looks at the element the ability has now, not at the one last given to `ShowGlow`. If the two
  // can differ, `ForceHideAllGlow` is the one that reaches every glow.
  if (const Ref<MParticle> glow = GlowOf(ability->getEnchantment())) glow->Stop();
  return *this;
}

PGemNew& PGemNew::ForceHideAllGlow() {
  for (const Ref<MParticle>& glow : {fireGlow, windGlow, waterGlow}) glow->Stop();
  return *this;
}
