#include "host/engine.h"

#include "host/scene/frame_time.h"

namespace host {

void Engine::RunFrame() {
  time::BeginFrame(1.0 / time::kFramesPerSecond);
  // TODO(input): take this frame's input and deliver its clicks
  // TODO(http): deliver completions
  while (time::BeginFixedStep()) {
    scene.FixedUpdate();
    // TODO(physics): move the bodies and report contacts
  }
  scene.Update();
  scene.ResumeRoutines();
  scene.Animate();
  scene.LateUpdate();
  scene.DestroyDoomed();
  // TODO(ui): lay out what changed
}

}  // namespace host
