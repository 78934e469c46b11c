// A label that slides in and out.
#pragma once

#include <string>

#include "framework/view_kit.h"

class PTextWithAnim final : public AMPrefab<PTextWithAnim> {
 public:
  using AMPrefab::AMPrefab;

  PTextWithAnim& SetText(std::string text);
  PTextWithAnim& SetFont(FontID font, int fontSize);
  /// The root must be a canvas.
  PTextWithAnim& OverrideSorting(int sortingLayer);

  /// Slides of `speed` seconds. They are named after the root, so give that a name of its own first.
  PTextWithAnim& AddMoveAnimations(float speed, float startPos, float endPos);
  /// These slide it, and leave it active.
  PTextWithAnim& Show();
  PTextWithAnim& Hide();
  PTextWithAnim& Destroy();

 private:
  void RenderPipeline() override;
  std::string ShowClip() const { return "show" + root->GetName(); }
  std::string HideClip() const { return "hide" + root->GetName(); }

  Ref<MText> mText;
};
