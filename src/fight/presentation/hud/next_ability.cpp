/*
 * Shows one ability's picture and slides it in and out with a single clip, played forwards or in
 * reverse. `SetSharedData` must come before the render and before `Update`, as both read the
 * picture's name from the ability.
 */
#include "fight/presentation/hud/next_ability.h"

#include "framework/view_kit.h"
#include "items/model/ability.h"

namespace {

constexpr const char* kShowClip = "fightNextAbShow";

}  // namespace

PFightNextAbility& PFightNextAbility::SetSharedData(Ref<Ability> next) { return After(ability = std::move(next)); }

void PFightNextAbility::RenderPipeline() {
  icon = MFactory::CreateMImage(root, MSpriteCache::Get(ability->getIcon()), "icon", 0, 0, 0.04f)->FlipX();
  // Otherwise the icon could animate as soon as it is made, before `AnimateShow` asks for it.
  icon->EnableAnimations().Animations().AddPreMadeAnimation("ability/fightNextAbShow").PlayAutomatically(false);
}

PFightNextAbility& PFightNextAbility::BindToPlayer(const Ref<MEntity>& body) { return After(root->SetParent(body)); }

PFightNextAbility& PFightNextAbility::Update() { return After(icon->SetSprite(MSpriteCache::Get(ability->getIcon()))); }

PFightNextAbility& PFightNextAbility::AnimateShow() { return After(icon->Animations().Play(kShowClip)); }

PFightNextAbility& PFightNextAbility::AnimateHide() { return After(icon->Animations().Reverse(kShowClip)); }
