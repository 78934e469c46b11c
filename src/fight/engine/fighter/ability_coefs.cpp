/*
 * Finds the closing speed of a counter by comparing the animation's name with a fixed table.
 * "12_gyaku_tsuki" gives 1800, and a name that is not listed gives kOtherVelBoost.
 */
#include "fight/engine/fighter/ability_coefs.h"

#include <utility>

#include "items/model/ability.h"

float AbilityCoefs::ReturnAbVelBoost(const Ref<Ability>& ability) {
  return ReturnAbVelBoost(ability->getAnimationName());
}

float AbilityCoefs::ReturnAbVelBoost(std::string_view animationName) {
  static constexpr std::pair<std::string_view, float> kByAnimation[] = {
      {"10_kizami_tsuki", KizamiVelBoost},
      {"12_gyaku_tsuki", GyakuVelBoost},
      {"13_mae_geri", MaeGeriVelBoost},
      {"14_kizami_gyaku_tsuki", KizamiGyakuVelBoost},
      {"15_mawashi_geri_jodan", MawashiJodanVelBoost},
      {"11_mawashi_geri", MawashiVelBoost},
      {"21_ushiro_mawashi_geri2", UshiroMawashiVelBoost},
      {"20_ashi_mawashi_geri", AshiMawashiVelBoost},
      {"30_double_mawashi", DoubleMawashiVelBoost},
      {"23_ushiro_mawashi_geri_telo", UshiroGeriVelBoost},
  };
  for (const auto& [name, velocity] : kByAnimation) {
    // Whole names are compared, so "11_mawashi_geri" does not match "15_mawashi_geri_jodan", and
    // the order of the entries does not matter.
    if (name == animationName) return velocity;
  }
  return kOtherVelBoost;
}
