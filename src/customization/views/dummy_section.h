// Empty room in a scroll list.
#pragma once

#include "framework/view_kit.h"

/// An invisible section. Its root is the list's content.
class PCBDummySectionFix final : public AMPrefab<PCBDummySectionFix> {
 public:
  using AMPrefab::AMPrefab;

  PCBDummySectionFix& SetLayoutHeight(float value) { return After(background->SetLayoutElementMinHeight(value)); }
  /// What is put under it scrolls along.
  const Ref<MImage>& Background() const { return background; }

 private:
  void RenderPipeline() override;

  Ref<MSVContent> section;
  Ref<MImage> background;
};
