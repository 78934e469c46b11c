/*
 * Waits on the shared runner, for a delay or for a press, and then acts once.
 */
#include "framework/events/timing_pipelines.h"

#include "host/input/input.h"
#include "host/scene/frame_time.h"

namespace {

constexpr float kFastForwardScale = 3;

}  // namespace

Routine PIPELINE_DELAY_ANIMATION::iPipeline() {
  co_await WaitSeconds(delay);
  if (delayable) delayable->Animate(animationName);
}

Routine PIPELINE_FAST_FORWARD::iPipeline() {
  // Checked again until a press comes, however long that takes.
  co_await WaitUntil([] { return host::input::PointerWentDown(); });
  host::time::SetScale(kFastForwardScale);
}
