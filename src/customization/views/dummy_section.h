// Empty room in a scroll list.
#pragma once

#include "framework/view_kit.h"

/// An invisible section. Its root is the list's content, or a "dummySection" stack in it, which it then uses as its
/// own, so that destroying the section also lets the view go.
class PCBDummySectionFix final : public AMPrefab<PCBDummySectionFix> {
 public:
  using AMPrefab::AMPrefab;

  PCBDummySectionFix& SetLayoutHeight(float value) { return After(background->SetLayoutElementMinHeight(value)); }
  /// What is put under it scrolls along.
  const Ref<MImage>& Background() const { return background; }
  /// Takes its room out of the list.
  void DestroySection();

 private:
  void RenderPipeline() override;

  Ref<MSVContent> section;
  Ref<MImage> background;
};
