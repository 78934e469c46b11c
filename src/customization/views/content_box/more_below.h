// The sign at the foot of a content box that its list goes on below.
#pragma once

#include "host/core/ref.h"
#include "host/scene/behaviour.h"

class MImage;

/// On a scroll view: shows its sign while the list can still be scrolled down by more than a margin. A list that
/// shows two whole tiles and ends there gives no other hint of a third.
class CBMoreBelow final : public host::Behaviour {
 public:
  /// The room after the last section and the spacing before it are no more to see.
  static constexpr float kMargin = 100;

  CBMoreBelow& Watch(Ref<MImage> value);

 private:
  void LateUpdate() override;

  Ref<MImage> sign;
};
