#include "fight/presentation/hud/controls.h"

#include "framework/view_kit.h"

namespace {

/// The icons' scale as they pulse and as the stop pops up past its size, with room to spare.
constexpr float kIconsLargestScale = 0.3f;

}  // namespace

void PControl::RenderPipeline() {
  action = MFactory::CreateMImage(root, nullptr, "action", 0, 0, 0.25f);
  action->EnableAnimations().Animations().AddPreMadeAnimation("fight/controlsScaleLoop");
  action->Animations().Play("controlsScaleLoop", WrapMode::Loop);
}

PControl& PControl::ShowIcon(const char* sprite) {
  if (action->GetImageName() != sprite) action->SetSprite(MSpriteCache::Get(sprite));
  return *this;
}

PControl& PControl::ConvertToMove() { return ShowIcon("Icon_Move"); }

PControl& PControl::ConvertToStrike() { return ShowIcon("Icon_Strike"); }

PControl& PControl::ConvertToBlock() { return ShowIcon("Icon_Block"); }

PControl& PControl::Enable() { return After(action->SetAlpha(255)); }

PControl& PControl::Disable() { return After(action->SetAlpha(80)); }

PControl& PControl::DisableFull() { return After(action->SetAlpha(1)); }

void PStop::RenderPipeline() {
  stop = MFactory::CreateMImage(root, MSpriteCache::Get("Icon_Stop"), "stop", 0, 0, 0);
  stop->EnableAnimations().Animations().AddPreMadeAnimation("fight/controlsBadInput").PlayAutomatically(false);
}

PStop& PStop::BadInput(float /*posX*/, float /*posY*/) {
  root->SetPosition(0, 600);
  return After(stop->Animations().Play("controlsBadInput"));
}

PStop& PStop::Hide() {
  stop->SetScale(0);
  return AMPrefab::Hide();
}

void PControls::RenderPipeline() {
  // Large pictures, built behind the versus screen: decoded there, not on the frames where the bout turns to them, at
  // the size at which they pulse or pop up, a quarter of theirs and a little more.
  for (const char* icon : {"Icon_Move", "Icon_Strike", "Icon_Block", "Icon_Stop"}) {
    MSpriteCache::GetPreloadedAtMost(icon, Vec2(kIconsLargestScale));
  }
  left = New<PControl>(MFactory::NULL_WORLD(root))->Render().ConvertToMove().FlipX().SetPosition(-314, -684);
  left->SetName("back");
  right = New<PControl>(MFactory::NULL_WORLD(root))->Render().ConvertToMove().SetPosition(314, -684).SetName("forward");
  stop = New<PStop>(MFactory::NULL_WORLD(root)->OverrideSorting(8))->Render().SetName("Stop_BadInput");
}

PControls& PControls::With(const Ref<PControl>& control, PControl& (PControl::*operation)()) {
  if (control) ((*control).*operation)();
  return *this;
}

PControls& PControls::ScaleUp() {
  // The arrow that leads back must stay mirrored.
  left->SetScale(1).FlipX();
  return After(right->SetScale(1));
}
