/*
 * Shows points on a glass plate; the number hangs under its own animated node, so its jump leaves
 * the plate still.
 */
#include "fight/presentation/hud/score.h"

#include "framework/view_kit.h"

void PScore::RenderPipeline() {
  background = MFactory::CreateMImage(root, MSpriteCache::Get("FightUI_Score_Glass"), "background", 0, 0, 1);
  animationRoot = MFactory::NULL_WORLD(root)->SetName("AnimationRoot");
  score = MFactory::CreateMText(animationRoot, "0", "value", -35, 11, 100);
  // Nothing moves until `Animate` plays the clip, by its name without the folder.
  animationRoot->EnableAnimations().Animations().AddPreMadeAnimation("fight/fightUIScoreInc").PlayAutomatically(false);
}

PScore& PScore::Update(int points) { return After(score->SetText(points)); }

PScore& PScore::Animate() { return After(animationRoot->Animations().Play("fightUIScoreInc")); }

PScore& PScore::FlipText() { return After(score->SetPosition(-25, 11).FlipX()); }
