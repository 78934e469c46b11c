// The marks on the floor that show whether a strike would reach.
#pragma once

#include <string>

#include "framework/views/prefab.h"

class MAnimation;
class MImage;

/// A bar from the fighter's feet, as long as the reach of his queued strike.
class PRangeIndicator final : public AMPrefab<PRangeIndicator> {
 public:
  using AMPrefab::AMPrefab;

  /// Lays it on the floor, still invisible. Due once the root is under the fighter's body.
  PRangeIndicator& Setup();
  PRangeIndicator& Scale(float value);
  /// Grows it from nothing.
  PRangeIndicator& ScaleWithAnimation(float value);
  /// That colour, translucent while out of range.
  PRangeIndicator& SetAlpha(bool inRange, Color color);
  PRangeIndicator& SetColor(Color color);

 private:
  void RenderPipeline() override;

  Ref<MImage> rangeIndicator;
  Ref<MAnimation> scale;
};

/// The dot at the opponent's front foot, which turns green when the player's bar reaches it.
class PRangeKnob final : public AMPrefab<PRangeKnob> {
 public:
  using AMPrefab::AMPrefab;

  /// Due once the root is under the fighter's body.
  PRangeKnob& Setup();
  /// The colours are the same for every element.
  PRangeKnob& SetAlpha(bool inRange, const std::string& enchant);

 private:
  void RenderPipeline() override;

  Ref<MImage> rangeKnob;
};
