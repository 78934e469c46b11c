#include "fight/presentation/stage/fight_map.h"

#include "domain/constants/constants_fight.h"
#include "fight/presentation/stage/stage_layers.h"
#include "framework/view_kit.h"
#include "host/assets/sprite.h"
#include "progression/model/tournament.h"

using namespace stage_layers;

namespace {

/// Stages are large, so they are decoded while the versus screen covers them, and released when the fight is left.
Ref<host::Sprite> LayerOf(const std::string& map, const char* layer) {
  return MSpriteCache::GetPreloaded(map + layer, /*queForUnload=*/true);
}

}  // namespace

PFightMap& PFightMap::SetSharedData(Ref<Tournament> newTournament) { return After(tournament = newTournament); }

void PFightMap::RenderPipeline() {
  using Layout = CONSTANTS_FIGHT;
  const std::string& map = tournament->getMap();
  const bool isArena = map == "arena";

  thirdPlan = HangBehind(root, "thirdPlan", "thirdPlan", LayerOf(map, kThirdPlan),
                         {Layout::THIRD_PLAN_X, Layout::THIRD_PLAN_Y, Layout::THIRD_PLAN_Z}, Layout::THIRD_PLAN_SCALE);
  secoundPlan = HangBehind(root, "secondPlan", "secondPlan", LayerOf(map, kSecondPlan),
                           {Layout::SECOND_PLAN_X, Layout::SECOND_PLAN_Y, Layout::SECOND_PLAN_Z},
                           isArena ? Layout::SECOND_PLAN_SCALE_ARENA : Layout::SECOND_PLAN_SCALE);
  firstPlan = HangBehind(root, "firstPlan", "firstPlan", LayerOf(map, kFirstPlan),
                         {Layout::FIRST_PLAN_X, Layout::FIRST_PLAN_Y, Layout::FIRST_PLAN_Z},
                         isArena ? Layout::FIRST_PLAN_SCALE_ARENA : Layout::FIRST_PLAN_SCALE);
  foregroundPlan = HangInFront(root, "foreground", "foreground", LayerOf(map, kForeground),
                               {Layout::FOREGROUND_PLAN_X, Layout::FOREGROUND_PLAN_Y, Layout::FOREGROUND_PLAN_Z},
                               Layout::FOREGROUND_PLAN_SCALE);
}

PFightMap& PFightMap::Update() { return Update(tournament->getMap()); }

PFightMap& PFightMap::Update(const std::string& path) {
  thirdPlan->SetSprite(LayerOf(path, kThirdPlan));
  secoundPlan->SetSprite(LayerOf(path, kSecondPlan));
  firstPlan->SetSprite(LayerOf(path, kFirstPlan));
  foregroundPlan->SetSprite(LayerOf(path, kForeground));
  return *this;
}

PFightMap& PFightMap::PrepareForTutorialFade() {
  foregroundPlan->EnableAnimations().Animations().AddPreMadeAnimation("tutorial/tutFirstPlanAppear");
  foregroundPlan->Animations().PlayAutomatically(false);
  return After(foregroundPlan->SetAlpha(0));
}

PFightMap& PFightMap::FadeInForeGround() { return After(foregroundPlan->Animations().Play("tutFirstPlanAppear")); }
