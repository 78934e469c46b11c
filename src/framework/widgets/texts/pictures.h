// Views of a single picture.
#pragma once

#include <string>

#include "framework/view_kit.h"

/// A picture laid over another element. Its `Show`, `Hide` and `IsActive` are about the picture, not the root.
class PImageOverlay final : public AMPrefab<PImageOverlay> {
 public:
  using AMPrefab::AMPrefab;

  /// Hides it, and takes the element's local place and scale.
  PImageOverlay& BindToEntity(const Ref<MEntity>& element);
  /// Shows the sprite of that name.
  PImageOverlay& Show(const std::string& image);
  PImageOverlay& Hide();
  bool IsActive() const { return overlay->IsActive(); }

 private:
  void RenderPipeline() override;

  Ref<MImage> overlay;
};

/// A full picture whose canvas can be switched off while its nodes stay active.
class PCanvasTest final : public AMPrefab<PCanvasTest> {
 public:
  using AMPrefab::AMPrefab;

  PCanvasTest& Show();
  PCanvasTest& Hide();

 private:
  void RenderPipeline() override;

  Ref<MImage> testImg;
};
