/*
 * Quits through the device, or stops swiping and raises a restart prompt, which is built on the
 * first request, kept in a static and shown again on later ones.
 */
#include "app/exit/exit_commands.h"

#include "app/exit/restart_required.h"
#include "framework/entities/camera.h"
#include "host/services/device.h"

namespace {

constexpr int kPromptOrder = 25;

}  // namespace

void EVENT_APPLICATION_QUIT::ScriptedEvent() { host::Device::Current().Quit(); }

void EVENT_FORCE_RESTART::ScriptedEvent() {
  MCamera::Main()->DisableSwipe(/*toZero=*/false);
  if (restartRequired) {
    restartRequired->Show();
  } else {
    const Ref<MCanvas> canvas = MFactory::NULL_OVERLAY(nullptr)->OverrideSorting(kPromptOrder);
    restartRequired = New<PRestartRequired>(canvas)->Render().SetName("RestartRequired");
  }
  restartRequired->Animate();
}
