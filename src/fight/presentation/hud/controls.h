// The icons that tell what a tap on either half of the screen would do. They take no taps themselves.
#pragma once

#include "framework/views/prefab.h"

class MImage;

class PControl final : public AMPrefab<PControl> {
 public:
  using AMPrefab::AMPrefab;

  PControl& ConvertToMove();
  PControl& ConvertToStrike();
  PControl& ConvertToBlock();
  /// A dash has no icon of its own.
  PControl& ConvertToDash() { return *this; }

  /// Opaque, faint, and as good as invisible.
  PControl& Enable();
  PControl& Disable();
  PControl& DisableFull();

 private:
  void RenderPipeline() override;
  PControl& ShowIcon(const char* sprite);

  Ref<MImage> action;
};

/// The sign that flashes when a tap is refused.
class PStop final : public AMPrefab<PStop> {
 public:
  using AMPrefab::AMPrefab;

  /// It appears under the clock, wherever the tap was.
  PStop& BadInput(float posX, float posY);
  /// A flash that is cut off does not come back with `Show`.
  PStop& Hide();

 private:
  void RenderPipeline() override;

  Ref<MImage> stop;
};

/// The left control goes back or blocks; the right one goes forward or strikes.
class PControls final : public AMPrefab<PControls> {
 public:
  using AMPrefab::AMPrefab;

  PControls& ToForward() { return After(right->ConvertToMove()); }
  PControls& ToBack() { return After(left->ConvertToMove()); }
  PControls& ToStrike() { return After(right->ConvertToStrike()); }
  PControls& ToBlock() { return After(left->ConvertToBlock()); }
  /// These four change nothing that can be seen.
  PControls& ToDashForward() { return After(right->ConvertToDash()); }
  PControls& ToDashBack() { return After(left->ConvertToDash()); }
  PControls& SetForwardActive(bool /*isActive*/) { return *this; }
  PControls& SetBackwardActive(bool /*isActive*/) { return *this; }

  PControls& EnableLeft() { return With(left, &PControl::Enable); }
  PControls& EnableRight() { return With(right, &PControl::Enable); }
  PControls& DisableLeft() { return With(left, &PControl::Disable); }
  PControls& DisableRight() { return With(right, &PControl::Disable); }
  PControls& DisableLeftFull() { return With(left, &PControl::DisableFull); }
  PControls& DisableRightFull() { return With(right, &PControl::DisableFull); }
  PControls& ScaleUp();

  PControls& EnableBadInput() { return After(stop->Show()); }
  PControls& DisableBadInput() { return After(stop->Hide()); }
  PControls& BadInput(float posX, float posY) { return After(stop->BadInput(posX, posY)); }

 private:
  void RenderPipeline() override;
  PControls& With(const Ref<PControl>& control, PControl& (PControl::*operation)());

  Ref<PControl> left;
  Ref<PControl> right;
  Ref<PStop> stop;
};
