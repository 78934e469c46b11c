// The view of an explaining bubble.
#pragma once

#include "framework/view_kit.h"
#include "framework/widgets/bubbles/constants_ui.h"

class PBubbleInfo final : public AMPrefab<PBubbleInfo> {
 public:
  using AMPrefab::AMPrefab;

  PBubbleInfo& SetSharedData(Ref<BubbleInfo> value);
  /// Redraws it at its own place, or just below the one given.
  PBubbleInfo& Update();
  PBubbleInfo& Update(Vec2 worldPosition);

  PBubbleInfo& AnimateShow();
  /// Shrinks it to nothing. It stays active.
  PBubbleInfo& AnimateHide();

 private:
  void RenderPipeline() override;
  PBubbleInfo& DrawAt(Vec2 position);

  Ref<MCanvas> bubbleRoot;
  Ref<MImage> bubble;
  Ref<BubbleInfo> bubbleInfo;
};
