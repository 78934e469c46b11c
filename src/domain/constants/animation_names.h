// The names of the fighters' and the chests' skeletal animations.
#pragma once

#include <string>

#include "host/core/ref.h"

class ChestBase;

struct AnimationNames {
  // Fighters.
  static constexpr const char* IDLE = "01_active_idle";
  static constexpr const char* FORWARD = "01_active_forward";
  static constexpr const char* BACK = "01_active_backward";
  static constexpr const char* BLOCK_HEAD_L = "01_active_backward_block_L";
  static constexpr const char* BLOCK_TORSO_L = "01_active_backward_block_torso_L";
  static constexpr const char* BLOCK_HEAD_R = "01_active_backward_block_R";
  static constexpr const char* BLOCK_TORSO_R = "01_active_backward_block_torso_R";
  static constexpr const char* GOT_HIT_TORSO = "40_got_hit_torso_lvl1";
  static constexpr const char* GOT_HIT_HEAD = "40_got_hit_head_lvl1";
  static constexpr const char* CLEANUP = "02_cleanup";
  static constexpr const char* CLEANUP_FALL = "02_cleanup_fall";
  static constexpr const char* FORWARD_SMALL = "01_auto_forward";
  static constexpr const char* FORWARD_BOOST = "01_active_forward";
  static constexpr const char* BACKWARD_DODGE = "01_active_backward_dodge";
  static constexpr const char* PREVIEW_ABILITY = "10_kizami_tsuki";

  // Chests. The last three are followed by the chest's type.
  static constexpr const char* ENTRANCE = "01_entrance";
  static constexpr const char* CLOSED_SHAKE = "02_closed_shake";
  static constexpr const char* CLOSED_TO_OPEN = "03_closed_to_open_";
  static constexpr const char* OPEN_SHAKE = "04_open_shake_";
  static constexpr const char* OPEN_OPEN = "05_open_open_";

  /// A type that has no animations of its own plays the gold chest's. Defined with the chests, whose type they read.
  static std::string GET_CHEST_CLOSED_TO_OPEN(const Ref<ChestBase>& chest);
  static std::string GET_OPEN_SHAKE(const Ref<ChestBase>& chest);
  static std::string GET_OPEN_OPEN(const Ref<ChestBase>& chest);
};
