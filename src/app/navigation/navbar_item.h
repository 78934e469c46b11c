// One tab of the navigation bar.
#pragma once

#include <string>

#include "framework/view_kit.h"

class PCBNotification;

/// A label with a badge. Its root needs a raycaster.
class PNavbarItem final : public AMPrefab<PNavbarItem> {
 public:
  using AMPrefab::AMPrefab;

  /// A pulsing badge is hidden for as long as its tab has the focus.
  PNavbarItem& OnFocus();
  PNavbarItem& OnOutOfFocus();

  PNavbarItem& SetItemName(std::string text) { return After(name->SetText(std::move(text))); }
  PNavbarItem& SetScriptedEvent(Ref<AMScriptableEvent> scriptedEvent);
  PNavbarItem& HideName() { return After(name->SetScale(0)); }
  PNavbarItem& ShowName() { return After(name->SetScale(1)); }

  /// The count is drawn by `Render` and by `UpdateNotification`.
  PNavbarItem& SetNotificationCount(int count);
  PNavbarItem& IncrementNotificationCount() { return SetNotificationCount(notificationCount + 1); }
  void UpdateNotification();
  PNavbarItem& ShowNotification();
  PNavbarItem& HideNotification();
  PNavbarItem& AnimateNotification();
  PNavbarItem& AnimateNotificationAgressiveStart();
  PNavbarItem& AnimateNotificationAgressiveStop();

 private:
  void RenderPipeline() override;

  Ref<MText> name;
  Ref<MButton> action;
  Ref<PCBNotification> notification;
  int notificationCount = 0;
  /// Whether the badge is meant to pulse, also while it is hidden.
  bool isPlaying = false;
};
