#include "framework/widgets/bubbles/bubble_commands.h"

#include "framework/widgets/bubbles/bubble_info.h"
#include "host/input/input.h"
#include "host/scene/node.h"

namespace {

Ref<PBubbleInfo> CreateBubbleView(Ref<BubbleInfo> bubble) {
  const Ref<MCanvas> layer = MFactory::NULL_OVERLAY(nullptr)->OverrideSorting(1);
  return New<PBubbleInfo>(layer)->SetSharedData(std::move(bubble)).Render().SetName("BubbleInfo");
}

Routine iShowUntilNextTouch(Ref<PBubbleInfo> view) {
  view->AnimateShow();
  // If a reload stops the wait, no touch would hide it any more.
  const ScopeExit hide([&] {
    if (view) view->AnimateHide();
  });
  co_await WaitUntil([] { return host::input::PointerWentDown(); });
}

}  // namespace

Routine PIPELINE_BUBBLE_INFO_SHOW::iPipeline() {
  // Read first, so that a missing bubble fails before anything is built.
  const int bubbleId = bubble->ID;
  if (!bubbleInfo) {
    bubbleInfo = CreateBubbleView(bubble);
  } else if (lastBubbleId == bubbleId) {
    bubbleInfo->Show();
  } else {
    bubbleInfo->SetSharedData(bubble).Update();
  }
  lastBubbleId = bubbleId;
  const Routine showing = iShowUntilNextTouch(bubbleInfo);
  co_await showing;
}

Routine PIPELINE_BUBBLE_INFO_SHOW_WORLD_POSITION::iPipeline() {
  // Dereferenced first, so that a missing bubble fails before anything is built.
  BubbleInfo& shown = *bubble;
  const Vec2 place(worldObject->GetNode().WorldPosition());
  if (!bubbleInfo) bubbleInfo = CreateBubbleView(shown);
  bubbleInfo->SetSharedData(shown).Update(place);
  const Routine showing = iShowUntilNextTouch(bubbleInfo);
  co_await showing;
}
