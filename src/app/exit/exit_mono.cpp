#include "app/exit/exit_mono.h"

#include "app/exit/exit_popup.h"
#include "host/input/input.h"
#include "host/ui/input_field.h"

namespace {

constexpr int kPopupOrder = 15;

}  // namespace

void ExitMono::Update() {
  if (isInitialzed) BackExit();
}

void ExitMono::BackExit() {
  // While a box is typed in, the back key closes the keyboard and no more, as a phone's keyboard takes it.
  if (!host::input::KeyWentDown("escape") || host::InputField::HasTheKeys()) return;
  if (exit) {
    exit->Show();
  } else {
    const Ref<MCanvas> canvas = MFactory::NULL_OVERLAY(nullptr)->OverrideSorting(kPopupOrder).AddRaycaster();
    exit = New<PExitNew>(canvas)->Render().SetName("ExitYesNo");
  }
  exit->Animate();
}
