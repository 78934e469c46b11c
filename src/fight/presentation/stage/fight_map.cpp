/*
 * Hangs four layers of a map, which can be rendered empty, filled or exchanged by `Update`, and
 * emptied again by `LetGoOfLayers`. The image nodes stay the same throughout; only their sprites
 * change. The foreground can also be hidden and faded in for the tutorial.
 */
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

/// Without a tournament there is no map to read, and the layers wait for `Update`.
Ref<host::Sprite> LayerOf(const Ref<Tournament>& tournament, const char* layer) {
  return tournament ? LayerOf(tournament->getMap(), layer) : nullptr;
}

}  // namespace

// The picture doesn't change yet: a rendered stage keeps its old layers until `Update`.
PFightMap& PFightMap::SetSharedData(Ref<Tournament> newTournament) { return After(tournament = newTournament); }

void PFightMap::RenderPipeline() {
  using Layout = CONSTANTS_FIGHT;
  // Without a tournament the test stops before `getMap`, and the ordinary scales are used.
  const bool isArena = tournament && tournament->getMap() == "arena";

  thirdPlan = HangBehind(root, "thirdPlan", "thirdPlan", LayerOf(tournament, kThirdPlan),
                         {Layout::THIRD_PLAN_X, Layout::THIRD_PLAN_Y, Layout::THIRD_PLAN_Z}, Layout::THIRD_PLAN_SCALE);
  secoundPlan = HangBehind(root, "secondPlan", "secondPlan", LayerOf(tournament, kSecondPlan),
                           {Layout::SECOND_PLAN_X, Layout::SECOND_PLAN_Y, Layout::SECOND_PLAN_Z},
                           isArena ? Layout::SECOND_PLAN_SCALE_ARENA : Layout::SECOND_PLAN_SCALE);
  firstPlan = HangBehind(root, "firstPlan", "firstPlan", LayerOf(tournament, kFirstPlan),
                         {Layout::FIRST_PLAN_X, Layout::FIRST_PLAN_Y, Layout::FIRST_PLAN_Z},
                         isArena ? Layout::FIRST_PLAN_SCALE_ARENA : Layout::FIRST_PLAN_SCALE);
  foregroundPlan = HangInFront(root, "foreground", "foreground", LayerOf(tournament, kForeground),
                               {Layout::FOREGROUND_PLAN_X, Layout::FOREGROUND_PLAN_Y, Layout::FOREGROUND_PLAN_Z},
                               Layout::FOREGROUND_PLAN_SCALE);
}

// Needs a tournament, unlike rendering. A stage without one has to be given a map by name.
PFightMap& PFightMap::Update() { return Update(tournament->getMap()); }

// The path is a map's name, such as "arena", to which the name of each layer is added.
PFightMap& PFightMap::Update(const std::string& path) {
  PutOn(*thirdPlan, LayerOf(path, kThirdPlan));
  PutOn(*secoundPlan, LayerOf(path, kSecondPlan));
  PutOn(*firstPlan, LayerOf(path, kFirstPlan));
  PutOn(*foregroundPlan, LayerOf(path, kForeground));
  return *this;
}

// Only the sprites are dropped, so the layers must have been rendered, and they remain ready to be
// filled again.
PFightMap& PFightMap::LetGoOfLayers() {
  for (const Ref<MImage>& layer : {thirdPlan, secoundPlan, firstPlan, foregroundPlan})
    layer->GetImage().SetSprite(nullptr);
  return *this;
}

PFightMap& PFightMap::PrepareForTutorialFade() {
  foregroundPlan->EnableAnimations().Animations().AddPreMadeAnimation("tutorial/tutFirstPlanAppear");
  // Otherwise the foreground could fade in before `FadeInForeGround` asks for it.
  foregroundPlan->Animations().PlayAutomatically(false);
  return After(foregroundPlan->SetAlpha(0));
}

// `PrepareForTutorialFade` must have run, since it adds the clip that is played here.
PFightMap& PFightMap::FadeInForeGround() { return After(foregroundPlan->Animations().Play("tutFirstPlanAppear")); }
