// A small clock with a number on it.
#pragma once

#include "framework/view_kit.h"

/// It does not count: its owner gives it each number.
class PClock final : public AMPrefab<PClock> {
 public:
  using AMPrefab::AMPrefab;

  PClock& UpdateTime(int value);

 private:
  void RenderPipeline() override;

  Ref<MImage> clockBase;
  Ref<MText> time;
};
