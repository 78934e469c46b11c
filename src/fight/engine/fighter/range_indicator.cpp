/*
 * Shows reach by two scales: the image keeps a fixed size, while the root above it is scaled to
 * the reach. Setup has to come before Scale or ScaleWithAnimation, since it sets the root back to
 * 0. The knob has a fixed size and only changes colour.
 */
#include "fight/engine/fighter/range_indicator.h"

#include "framework/view_kit.h"
#include "host/ui/rect_transform.h"

void PRangeIndicator::RenderPipeline() {
  // Built behind the versus screen at a scale of nothing, so no picture of it asks for it before the bout turns to it.
  rangeIndicator =
      MFactory::CreateMImage(root, MSpriteCache::GetPreloaded("FightUI_Range_Indicator"), "rangeIndicator", 0, 0, 1);
  scale = New<MAnimation>(root);
  scale->AddAnimationComponent();
  root->SetName("RangeIndicator");
}

PRangeIndicator& PRangeIndicator::Setup() {
  // The pivot lies near the bar's left end, so it grows away from the feet; at 0.5 it would grow
  // both ways.
  rangeIndicator->GetRectTransform().SetPivot({0.04f, 0.5f});
  rangeIndicator->SetRotation(Vec3(287, 0, 0)).SetScale(0.08f);
  return SetScale(0).SetPosition(0, 0);
}

PRangeIndicator& PRangeIndicator::Scale(float value) { return SetScale(value); }

PRangeIndicator& PRangeIndicator::ScaleWithAnimation(float value) {
  // The clip is rebuilt on each call, because its end value is the reach asked for.
  return After(scale->BuildAnimationClip(MAnimationBuilder::Scale(root, 0.3f, 0, value), "scaleUp").Play("scaleUp"));
}

PRangeIndicator& PRangeIndicator::SetAlpha(bool inRange, Color color) {
  // Replaces the alpha of the colour passed in: 255 in range, 115 (about 45%) outside. SetColor
  // alone keeps the caller's alpha.
  color.a = inRange ? 255 : 115;
  return SetColor(color);
}

PRangeIndicator& PRangeIndicator::SetColor(Color color) { return After(rangeIndicator->SetColor(color)); }

void PRangeKnob::RenderPipeline() {
  rangeKnob = MFactory::CreateMImage(root, MSpriteCache::Get("FightUI_Knob"), "knob", 7.8f, -2, 0.027f);
  root->SetName("rangeKnob");
}

PRangeKnob& PRangeKnob::Setup() { return SetLayer(2).SetPosition(0, 0); }

PRangeKnob& PRangeKnob::SetAlpha(bool inRange, const std::string& /*enchant*/) {
  return After(rangeKnob->SetColor(inRange ? Color{18, 233, 0, 205} : Color{255, 0, 0, 205}));
}
