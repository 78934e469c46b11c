// Commands that show a bubble until the next touch. Each class keeps one view for all its bubbles.
#pragma once

#include "framework/events/scriptable_pipeline.h"
#include "framework/widgets/bubbles/constants_ui.h"

class MEntity;
class PBubbleInfo;

/// At the bubble's own place.
class PIPELINE_BUBBLE_INFO_SHOW final : public AMScriptablePipeline {
 public:
  explicit PIPELINE_BUBBLE_INFO_SHOW(Ref<BubbleInfo> bubble) : bubble(std::move(bubble)) {}

 private:
  Routine iPipeline() override;

  static inline Ref<PBubbleInfo> bubbleInfo;
  static inline int lastBubbleId = -1;

  Ref<BubbleInfo> bubble;
};

/// Just below an object.
class PIPELINE_BUBBLE_INFO_SHOW_WORLD_POSITION final : public AMScriptablePipeline {
 public:
  PIPELINE_BUBBLE_INFO_SHOW_WORLD_POSITION(Ref<BubbleInfo> bubble, Ref<MEntity> worldObject)
      : bubble(std::move(bubble)), worldObject(std::move(worldObject)) {}

 private:
  Routine iPipeline() override;

  static inline Ref<PBubbleInfo> bubbleInfo;

  Ref<BubbleInfo> bubble;
  Ref<MEntity> worldObject;
};
