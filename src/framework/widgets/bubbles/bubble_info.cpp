/*
 * Draws one bubble picture on a root of its own, from shared data it doesn't change.
 * `SetSharedData` only stores the data: it must come before the first render, which ends by
 * drawing from it, and needs an `Update` after it on a view already built.
 */
#include "framework/widgets/bubbles/bubble_info.h"

#include "host/ui/rect_transform.h"

void PBubbleInfo::RenderPipeline() {
  bubbleRoot = MFactory::NULL_WORLD(root)->AddRaycaster().SetName("BubbleRoot");
  bubble = MFactory::CreateMImage(bubbleRoot, nullptr, "bubble", 0, 0, 1)->BlockInput();
  bubble->EnableAnimations().Animations().AddPreMadeAnimation("bubbleInfo/bubbleInfoShow");
  bubble->Animations().AddPreMadeAnimation("bubbleInfo/bubbleInfoHide").PlayAutomatically(false);
  Update();
}

PBubbleInfo& PBubbleInfo::SetSharedData(Ref<BubbleInfo> value) {
  bubbleInfo = std::move(value);
  return *this;
}

PBubbleInfo& PBubbleInfo::Update() { return DrawAt(bubbleInfo->Position); }

// Lands 50 units under the point: (100, 200) is drawn at (100, 150).
PBubbleInfo& PBubbleInfo::Update(Vec2 worldPosition) { return DrawAt({worldPosition.x, worldPosition.y - 50}); }

PBubbleInfo& PBubbleInfo::DrawAt(Vec2 position) {
  bubbleRoot->SetPosition(position, 0);
  bubble->SetSprite(MSpriteCache::Get(bubbleInfo->Icon));
  // Pivots differ between bubbles, so a reused view needs the new one with each picture.
  bubble->GetRectTransform().SetPivot(bubbleInfo->Pivot);
  return *this;
}

PBubbleInfo& PBubbleInfo::AnimateShow() { return After(bubble->Animations().Play("bubbleInfoShow")); }

PBubbleInfo& PBubbleInfo::AnimateHide() { return After(bubble->Animations().Play("bubbleInfoHide")); }
