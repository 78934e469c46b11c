// What is shown while something loads.
#pragma once

#include <vector>

#include "framework/view_kit.h"

/// A spinner of eight dots, dimmed while it is idle. Its root must be a canvas.
class PLoadingCircles final : public AMPrefab<PLoadingCircles> {
 public:
  using AMPrefab::AMPrefab;

  PLoadingCircles& SetColor(int r, int g, int b);
  PLoadingCircles& Animate();
  /// Both dim it. The first stops it where it is, the second after one more turn.
  PLoadingCircles& Stop();
  PLoadingCircles& SetDefaultState();

 private:
  void RenderPipeline() override;

  std::vector<Ref<MImage>> circles;
  Ref<MCanvas> rootCanvas;
};

/// The place for a backdrop of the loading screen, which the shipped game leaves empty.
class PLoadingBG final : public AMPrefab<PLoadingBG> {
 public:
  using AMPrefab::AMPrefab;

  Ref<MImage> bgL;
  Ref<MImage> bgR;
  Ref<MImage> line;
  Ref<MImage> vs;

 private:
  void RenderPipeline() override {}
};
