/*
 * Shows a ring of three particles, one per element, and plays or stops each by what the ability
 * says can be paid. The ability must be set before rendering, since `RenderPipeline` already reads
 * it through `DecideParticle`. Later changes show only after another `Update`.
 */
#include "items/views/ench_particles.h"

#include "framework/effects/particle.h"
#include "framework/view_kit.h"
#include "items/model/ability.h"

namespace {

constexpr const char* kFireEffect = "abilitycard/Enchant_Fire_Particle";
constexpr const char* kWindEffect = "abilitycard/Enchant_Wind_Particle";
constexpr const char* kWaterEffect = "abilitycard/Enchant_Water_Particle";

void Switch(MParticle& particle, bool on) { on ? particle.Play() : particle.Stop(); }

}  // namespace

void PAbilityEnchParticles::ReadEffectsAhead() { MParticle::ReadAhead({kFireEffect, kWindEffect, kWaterEffect}); }

PAbilityEnchParticles& PAbilityEnchParticles::SetSharedData(Ref<Ability> value) {
  return After(ability = std::move(value));
}

void PAbilityEnchParticles::RenderPipeline() {
  // The looping clip runs on this pivot and carries the particles; `bg` hangs on the root instead,
  // so it stays still.
  const Ref<MCanvas> pivot = MFactory::NULL_WORLD(root)->SetName("pivotRoot");
  bg = MFactory::CreateMImage(root, MSpriteCache::Get("Enchant_Button_Up"), "bg", 0, 0, 0.8f);
  fire = MParticle::Create(pivot, kFireEffect, true, true, 59, -49);
  wind = MParticle::Create(pivot, kWindEffect, true, true, 0, 73.5f);
  water = MParticle::Create(pivot, kWaterEffect, true, true, -57.6f, -44.7f);
  DecideParticle();
  MAnimations& clips = pivot->EnableAnimations().Animations();
  clips.AddPreMadeAnimation("ability/abParticlesRotate").Play("abParticlesRotate", WrapMode::Loop);
}

PAbilityEnchParticles& PAbilityEnchParticles::DecideParticle() {
  // The values are taken by position, so `enchantSlots` must keep the order fire, wind, water.
  const auto [canPayFire, canPayWind, canPayWater] = ability->enchantSlots();
  Switch(*fire, canPayFire);
  Switch(*wind, canPayWind);
  Switch(*water, canPayWater);
  return *this;
}

// Ignores what can be paid, and holds only until the next `DecideParticle` or `Update`.
PAbilityEnchParticles& PAbilityEnchParticles::ForceDisable() {
  for (const Ref<MParticle>& particle : {fire, wind, water}) particle->Stop();
  return *this;
}

PAbilityEnchParticles& PAbilityEnchParticles::HideBg() {
  bg->Disable();
  return *this;
}

PAbilityEnchParticles& PAbilityEnchParticles::ShowBg() {
  bg->Enable();
  return *this;
}
