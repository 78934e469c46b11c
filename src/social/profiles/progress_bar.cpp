/*
 * Lays two belt images on the same spot and fills the second by the fraction from `Progress`. The
 * still view and the animation share that fraction, so both end at the same point.
 * `RenderPipeline` creates the images and then calls `Update`; the other methods need them to
 * exist.
 */
#include "social/profiles/progress_bar.h"

#include <cmath>

#include "framework/effects/particle.h"
#include "framework/widgets/bars/fillable.h"

namespace {

constexpr float kBarLength = 255;
constexpr float kSparksY = 79;

Ref<host::Sprite> BeltSprite(const std::string& belt) { return MSpriteCache::Get(belt + "_Belt_Progress"); }

}  // namespace

void PPlayerProgressBar::RenderPipeline() {
  previous = New<PFillable>(MFactory::NULL_WORLD(root))->Render().SetName("Previous").SetPosition(0, 80);
  next = New<PFillable>(MFactory::NULL_WORLD(root))->Render().SetName("Next").SetPosition(0, 80);
  Update();
}

void PPlayerProgressBar::Update() {
  previous->SetImage(BeltSprite(player->getBeltUpperCase()));
  next->SetImage(BeltSprite(player->getNextBeltUpperCase())).SetFillAmount(Progress());
}

PPlayerProgressBar& PPlayerProgressBar::SetNextToZero() { return After(next->SetFillAmount(0)); }

PPlayerProgressBar& PPlayerProgressBar::FillAnimation() {
  const float progress = Progress();
  next->AnimateFill(progress, 0.03f);
  // The bar is centred on x 0, so it starts at -127.5. With progress 0.5 the second value is
  // -127.5, and the sparks end at -127.5 + 127.5 = 0, the middle.
  SpawnAndAnimateFillParticles(-kBarLength / 2, -kBarLength * progress);
  return *this;
}

void PPlayerProgressBar::SpawnAndAnimateFillParticles(float startingPosX, float endPosX) {
  // Created at the first animation and reused by later ones.
  if (!particle) particle = MParticle::Create(root, "endScreen/Level_WeldSparks", true, false, startingPosX, kSparksY);
  const Ref<MAnimations> clips = particle->Animations();
  clips->AddAnimationMoveXY(0.3f, startingPosX, startingPosX - endPosX, kSparksY, 70, "particleMoveXY");
  // A finished effect starts again only when it is shown anew.
  particle->Stop().Play();
  clips->Play("particleMoveXY");
}

float PPlayerProgressBar::Progress() const {
  // Medals can pass the border before the boss is beaten, and the sparks must stay on the bar.
  const double fraction = player->calculateNumberOfProgression().getNumberOfProgression();
  // NaN is tested first because clamping would let it through. A fraction of 1.2 becomes 1.
  return std::isnan(fraction) ? 0 : float(std::clamp(fraction, 0.0, 1.0));
}
