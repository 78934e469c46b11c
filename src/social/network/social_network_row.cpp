#include "social/network/social_network_row.h"

#include "app/settings/app_settings.h"
#include "app/settings/views/settings_rows.h"
#include "social/network/settings_face.h"

void EVENT_SETTINGS_FACEBOOK::ScriptedEvent() {
  SettingsFace& face = *AppSettings::facebook;
  if (face.IsConnected()) {
    face.Disconnect();
    facebook->SetButtonRed();
    // Redrawn at once, so that the row no longer reads "Connected".
    Redraw();
    return;
  }
  const int connect = face.Connect();
  facebook->SetButtonGreen();
  MCoroutine::Instance().Init(iRedrawWhenOver(connect));
}

Routine EVENT_SETTINGS_FACEBOOK::iRedrawWhenOver(int connect) {
  // Every connect ends, also one whose login is cancelled or fails; the row then turns red again.
  co_await WaitUntil([&] { return AppSettings::facebook->HasEnded(connect); });
  if (!facebook) co_return;
  if (!AppSettings::facebook->IsConnected()) facebook->SetButtonRed();
  Redraw();
}

void EVENT_SETTINGS_FACEBOOK::Redraw() { facebook->SetShareddata(AppSettings::facebook).Update(); }
