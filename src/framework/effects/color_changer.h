// The place of a recolouring by belt, which the shipped game leaves empty.
#pragma once

#include <string>

#include "host/scene/behaviour.h"

class MColorChanger final : public host::Behaviour {
 public:
  void ChangeColor() {}

  std::string belt;
};
