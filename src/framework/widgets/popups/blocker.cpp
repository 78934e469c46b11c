#include "framework/widgets/popups/blocker.h"

void PBlocker::RenderPipeline() {
  blocker = MFactory::CreateMButton(root, nullptr, "blocker", nullptr, 0, 0, 1)->SetSize(1150, 2000);
  // That size covers the design's screen; other shapes show more around it, which must be darkened and blocked too.
  blocker->MImage()->FillScreen();
  SetDarkness(200);
  RootCanvas()->AddRaycaster();
}

PBlocker& PBlocker::SetScriptedEvent(Ref<AMScriptableEvent> scriptedEvent) {
  return After(blocker->AddScriptedEvent(std::move(scriptedEvent)));
}

PBlocker& PBlocker::SetDarkness(int value) { return After(blocker->MImage()->SetColor(0, 0, 0, value)); }

PBlocker& PBlocker::Disable() { return After(blocker->Disable()); }

PBlocker& PBlocker::Enable() { return After(blocker->Enable()); }

bool PBlocker::IsEnabled() const { return blocker->GetButton().IsEnabled(); }

PBlocker& PBlocker::EnableRaycast() { return After(blocker->MImage()->AllowInput()); }

PBlocker& PBlocker::DisableRaycast() { return After(blocker->MImage()->BlockInput()); }
