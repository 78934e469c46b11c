// A running particle effect.
#pragma once

#include "host/particles/particle_effect.h"
#include "host/scene/behaviour.h"

namespace host {

/// Starts afresh each time its node is activated, and runs on game time while it is active.
class ParticleSystem final : public Behaviour {
 public:
  /// Whether the emitters start over when their time is up. At first it is as the template says.
  bool Loops() const { return loops; }
  void SetLoop(bool on) { loops = on; }

 private:
  bool loops = false;
};

}  // namespace host
