// The count on a tab.
#pragma once

#include "framework/view_kit.h"

/// It shows nothing until it is given a count other than 0.
class PCBNotification final : public AMPrefab<PCBNotification> {
 public:
  using AMPrefab::AMPrefab;

  PCBNotification& UpdateNotification(int notificationNumber);

  /// One bounce.
  PCBNotification& Animate();
  /// A pulse that goes on until it is stopped.
  PCBNotification& AnimateAgressiveStart();
  PCBNotification& AnimateAgressiveStop();

  /// These act on the icon, not on the root.
  PCBNotification& SetNotificationScale(float scale) { return After(icon->SetScale(scale)); }
  PCBNotification& SetNotificationPosition(float x, float y) { return After(icon->SetPosition(x, y)); }
  PCBNotification& RemoveMaterial() { return After(icon->RemoveMaterial()); }

 private:
  void RenderPipeline() override;

  Ref<MImage> icon;
  Ref<MText> amount;
};
