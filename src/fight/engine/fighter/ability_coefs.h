// How fast the counter after a perfect block closes in.
#pragma once

#include <string_view>

#include "host/core/ref.h"

class Ability;

struct AbilityCoefs {
  static constexpr float KizamiVelBoost = 2400;
  static constexpr float GyakuVelBoost = 1800;
  static constexpr float MaeGeriVelBoost = 1300;
  static constexpr float KizamiGyakuVelBoost = 1700;
  static constexpr float MawashiJodanVelBoost = 1200;
  static constexpr float MawashiVelBoost = 1400;
  static constexpr float UshiroMawashiVelBoost = 1400;
  static constexpr float AshiMawashiVelBoost = 2200;
  static constexpr float DoubleMawashiVelBoost = 1200;
  static constexpr float UshiroGeriVelBoost = 1400;
  static constexpr float kOtherVelBoost = 1400;

  /// It goes by the name of the ability's animation.
  static float ReturnAbVelBoost(const Ref<Ability>& ability);
  static float ReturnAbVelBoost(std::string_view animationName);
};
