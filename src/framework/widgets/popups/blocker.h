// The dark sheet behind a popup.
#pragma once

#include "framework/view_kit.h"

/// It catches every touch and runs one command for a tap. Its root must be a canvas.
class PBlocker final : public AMPrefab<PBlocker> {
 public:
  /// In seconds.
  static constexpr float TRANSITION_PROGRESS = 0.45f;

  using AMPrefab::AMPrefab;

  PBlocker& SetScriptedEvent(Ref<AMScriptableEvent> scriptedEvent);
  /// From 0, invisible, to 255, black.
  PBlocker& SetDarkness(int value);

  /// While it is disabled it still catches touches, but runs nothing.
  PBlocker& Disable();
  PBlocker& Enable();
  bool IsEnabled() const;
  /// These are about what lies beneath: the first lets touches through to it, the second catches them again.
  PBlocker& EnableRaycast();
  PBlocker& DisableRaycast();

 private:
  void RenderPipeline() override;

  Ref<MButton> blocker;
};
