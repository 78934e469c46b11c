/*
 * Opens the quit question when escape goes down while the watcher is enabled, building the popup
 * once and showing the same one afterwards.
 */
#include "app/exit/exit_mono.h"

#include "app/exit/exit_popup.h"
#include "host/input/input.h"

namespace {

constexpr int kPopupOrder = 15;

}  // namespace

void ExitMono::Update() {
  if (isInitialzed) BackExit();
}

void ExitMono::BackExit() {
  if (!host::input::KeyWentDown("escape")) return;
  if (exit) {
    exit->Show();
  } else {
    const Ref<MCanvas> canvas = MFactory::NULL_OVERLAY(nullptr)->OverrideSorting(kPopupOrder).AddRaycaster();
    exit = New<PExitNew>(canvas)->Render().SetName("ExitYesNo");
  }
  exit->Animate();
}
