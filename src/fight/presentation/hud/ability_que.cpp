/*
 * Draws four ability icons on a circle and turns the circle by a quarter for each ability used, so
 * that the next one comes to the bottom. Icons, levels, scale animations and abilities are
 * parallel lists that share one index, the position. The abilities must be bound before rendering,
 * which makes one icon for each, and `SetAbilities` must run before `Rotate` or `Update`, as it
 * adds the scale animations they play.
 */
#include "fight/presentation/hud/ability_que.h"

#include <array>

#include "framework/view_kit.h"
#include "items/model/ability.h"

namespace {

/// The clip that turns the ring away from each position.
constexpr std::array kRotations{"rotate90", "rotate180", "rotate270", "rotate360"};
constexpr int kPositions = int(kRotations.size());
constexpr float kQuarterTurn = 90;
constexpr float kTurnSeconds = 0.5f;
constexpr float kNextScale = 0.9f;
constexpr float kWaitingScale = 0.8f;

std::string LevelText(const Ability& ability) { return "lvl" + std::to_string(ability.getLevel()); }

}  // namespace

PAbilityQue& PAbilityQue::SetSharedData(std::vector<Ref<Ability>> activeAbilities) {
  return After(abilities = std::move(activeAbilities));
}

void PAbilityQue::RenderPipeline() {
  circle = MFactory::CreateMImage(root, MSpriteCache::Get("FightUI_Ability_Circle"), "circle", 0, 0, 1);
  circleAnimation = New<MAnimation>(circle)->AddAnimationComponent();
  float angle = 0;
  for (const char* clip : kRotations) {
    // Each clip starts at the angle where the one before ends: 0 to 90, 90 to 180, 180 to 270, 270
    // to 360.
    circleAnimation->BuildAnimationClip(MAnimationBuilder::RotationZ(circle, kTurnSeconds, angle, angle + kQuarterTurn),
                                        clip);
    angle += kQuarterTurn;
  }

  for (const Ref<Ability>& ability : abilities) {
    // A child of the circle, so that it is carried round when the circle turns.
    const Ref<MImage> icon =
        MFactory::CreateMImage(circle, MSpriteCache::Get(ability->getIcon()), "abilities", 0, 0, kNextScale);
    pAbilities.push_back(icon);
    levels.push_back(
        MFactory::CreateMText(icon, LevelText(*ability), "currentLvl", 0, -70, 35)->SetColor(217, 223, 176, 255));
  }
}

// Each icon is tilted so that it stands upright once it reaches the bottom: the one at position 1
// starts at 270, and the first quarter turn brings it to 360. Call it once, after rendering; with
// fewer than four icons `at` throws.
PAbilityQue& PAbilityQue::SetAbilities() {
  pAbilities.at(0)->SetPosition(0, -185);
  pAbilities.at(1)->SetPosition(-193, 0).SetScale(kWaitingScale).SetRotation(270);
  pAbilities.at(2)->SetPosition(0, 185).SetScale(kWaitingScale).SetRotation(180);
  pAbilities.at(3)->SetPosition(193, 0).SetScale(kWaitingScale).SetRotation(90);
  for (int position = 0; position < kPositions; ++position) AddScaleAnimations(kWaitingScale, position);
  return *this;
}

PAbilityQue& PAbilityQue::AddScaleAnimations(float minScale, int position) {
  const Ref<MImage>& icon = pAbilities.at(position);
  const Ref<MAnimation> animation = New<MAnimation>(icon)->AddAnimationComponent();
  animation->BuildAnimationClip(MAnimationBuilder::Scale(icon, kTurnSeconds, minScale, kNextScale), "scaleUpAbility");
  animation->BuildAnimationClip(MAnimationBuilder::Scale(icon, kTurnSeconds, kNextScale, minScale), "scaleDownAbility");
  // The place in this list is what `ScaleAnimationOf` looks up, hence the need to go in order: if
  // position 2 were added first, its animation would answer for position 0.
  mAnimations.push_back(animation);
  return *this;
}

MAnimation& PAbilityQue::ScaleAnimationOf(int position) const {
  if (position < 0 || position >= int(mAnimations.size())) throw std::logic_error("Use AddScaleAnimations first!");
  return *mAnimations[position];
}

PAbilityQue& PAbilityQue::ScaleDown(int position) { return After(ScaleAnimationOf(position).Play("scaleDownAbility")); }

PAbilityQue& PAbilityQue::ScaleUp(int position) { return After(ScaleAnimationOf(position).Play("scaleUpAbility")); }

// `i` is still the ability just used when the clip is chosen. From position 3 the ring plays
// "rotate360" and `i` returns to 0; 360 looks the same as 0, so the next "rotate90" starts without
// a jump.
PAbilityQue& PAbilityQue::Rotate() {
  circleAnimation->Play(kRotations[i]);
  ScaleDown(i);
  i = (i + 1) % kPositions;
  return ScaleUp(i);
}

PAbilityQue& PAbilityQue::Update() {
  i = 0;
  for (int position = 0; position < kPositions; ++position) {
    const Ability& ability = *abilities.at(position);
    pAbilities.at(position)->SetSprite(MSpriteCache::Get(ability.getIcon()));
    levels.at(position)->SetText(LevelText(ability));
    ScaleDown(position);
  }
  // The last clip ends at a full turn, which puts position 0 back at the bottom, to match `i`.
  circleAnimation->Play(kRotations.back());
  // Comes after the loop, which has shrunk this icon with the rest.
  return ScaleUp(i);
}
