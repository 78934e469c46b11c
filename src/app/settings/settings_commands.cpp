/*
 * Carries out the taps in the settings: opening and closing the popup, and flipping a switch. One
 * popup is kept in a static reference, so later taps update and show it instead of building
 * another. The switch commands share one sequence, to which a subclass adds its effect through
 * Apply.
 */
#include "app/settings/settings_commands.h"

#include "app/navigation/nav_bar.h"
#include "app/scenes/main_overlay.h"
#include "app/scenes/static_objects.h"
#include "app/settings/settings.h"
#include "app/settings/views/settings_popup.h"
#include "app/settings/views/settings_rows.h"
#include "framework/view_kit.h"
#include "host/audio/audio.h"

void EVENT_SETTINGS_OPEN::ScriptedEvent() {
  // The popup covers the screen: the guide's hand would point through it.
  SStaticObjects::Instance().HideMask();
  if (settingsPopup) {
    settingsPopup->Update().Show();
    settingsPopup->Animate();
    return;
  }
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(settings->Root())->AddRaycaster().OverrideSorting(2);
  settingsPopup = New<PSettingsPopup>(canvas)->Render().SetName("SettingsPopup");
  settingsPopup->Animate();
}

void EVENT_SETTINGS_OPEN::RedrawPopup() {
  if (settingsPopup) settingsPopup->Update();
}

void EVENT_SETTINGS_CLOSE::ScriptedEvent() { popup->Close(); }

void AToggleCommand::ScriptedEvent() {
  if (settings->enabled) {
    settings->Disable();
  } else {
    settings->Enable();
  }
  // `enabled` already holds the new value here: a switch that was on reaches Apply as false.
  Apply(settings->enabled);
  if (toggle) toggle->SetSharedData(settings).Update();
  settings->Save();
}

void EVENT_SETTINGS_MUSIC::Apply(bool on) { host::Mixer::Current().SetPaused(!on); }

void EVENT_SETTINGS_NOTIFICATION::Apply(bool on) {
  const Ref<PNavBar> navBar = SMainOverlay::Instance().NavBar;
  // Without a nav bar there is no pulse to change; the base still redraws and saves the switch
  // afterwards.
  if (!navBar) return;
  if (on) {
    navBar->ShopNotifyAgressiveStart();
  } else {
    navBar->ShopNotifyAgressiveStop();
  }
}
