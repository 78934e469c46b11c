// A label on a picture.
#pragma once

#include <string>

#include "framework/view_kit.h"

// Both parts are created by rendering, so the setters come after it.
class PTextWithBG final : public AMPrefab<PTextWithBG> {
 public:
  using AMPrefab::AMPrefab;

  PTextWithBG& SetBackground(const Ref<host::Sprite>& sprite);
  PTextWithBG& SetBackgroundColor(int r, int g, int b, int a);
  /// White at that alpha.
  PTextWithBG& SetBackgroundAlpha(int alpha);
  PTextWithBG& RemoveMaterial();

  // One call replaces text, font and size together.
  PTextWithBG& SetText(std::string value, FontID font, int fontSize);
  PTextWithBG& SetTextColor(int r, int g, int b, int a);
  PTextWithBG& SetAlignment(Anchor anchor);
  PTextWithBG& SetTextPosition(float x, float y);

  /// The root stays.
  void Destroy();

  // Refers to the field itself, so copy the Ref to keep hold of the picture.
  const Ref<MImage>& Background() const { return background; }
  const Ref<MText>& Text() const { return text; }

 private:
  void RenderPipeline() override;

  // Parent of `text`, whose position is therefore relative to it.
  Ref<MImage> background;
  Ref<MText> text;
};
