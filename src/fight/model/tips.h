// The advice that is shown while a fight loads and after a loss.
#pragma once

#include <string>

#include "host/core/ref.h"

class Tips final : public Shared {
 public:
  /// A text with colour tags.
  std::string GetRandom() const;
};
