// A flag shared between one step that sets it and a routine that waits for it.
#pragma once

#include "host/core/ref.h"

struct AnimationCondition final : Shared {
  bool Condition = false;
};
