/*
 * Hangs four pictures at different depths, from 1400 at the back to -200 in front, and lets each
 * be exchanged later. The first pictures come from the tournament's map, so it must be set before
 * rendering; the setters need the rendered layers.
 */
#include "fight/presentation/stage/fight_background.h"

#include "fight/presentation/stage/stage_layers.h"
#include "framework/view_kit.h"
#include "progression/model/tournament.h"

using namespace stage_layers;

PFightBackground& PFightBackground::SetSharedData(const Ref<BaseObject>& sharedData) {
  return After(tournament = sharedData.To<Tournament>());
}

void PFightBackground::RenderPipeline() {
  // The map's name is the first part of the sprite's name, whereas the setters below take the
  // whole name.
  const auto sprite = [this](const char* layer) { return MSpriteCache::Get(tournament->getMap() + layer); };
  thirdPlan = HangBehind(root, "thirdPlan", "thirdPlan", sprite(kThirdPlan), {0, 0, 1400}, 3);
  secondPlan = HangBehind(root, "secoundPlan", "secondPlan", sprite(kSecondPlan), {0, 0, 800}, 1.06f);
  firstPlan = HangBehind(root, "firstPlan", "firstPlan", sprite(kFirstPlan), {0, 11, 0}, 1.09f);
  foreground = HangInFront(root, "foreGround", "foreground", sprite(kForeground), {0, -10, -200}, 1);
}

PFightBackground& PFightBackground::SetForeground(const std::string& sprite) {
  return After(PutOn(*foreground, MSpriteCache::Get(sprite)));
}

PFightBackground& PFightBackground::SetFirstPlan(const std::string& sprite) {
  return After(PutOn(*firstPlan, MSpriteCache::Get(sprite)));
}

PFightBackground& PFightBackground::SetSecondPlan(const std::string& sprite) {
  return After(PutOn(*secondPlan, MSpriteCache::Get(sprite)));
}

PFightBackground& PFightBackground::SetThirdPlan(const std::string& sprite) {
  return After(PutOn(*thirdPlan, MSpriteCache::Get(sprite)));
}
