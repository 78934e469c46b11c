// The layout of the stage and the timings of a fight.
#pragma once

struct CONSTANTS_FIGHT {
  /// The stage's layers, from the farthest to the one in front of the fighters.
  static constexpr int THIRD_PLAN_X = 0;
  static constexpr int THIRD_PLAN_Y = 110;
  static constexpr int THIRD_PLAN_Z = 1400;
  static constexpr float THIRD_PLAN_SCALE = 3.0f;

  static constexpr int SECOND_PLAN_X = 25;
  static constexpr int SECOND_PLAN_Y = 5;
  static constexpr int SECOND_PLAN_Z = 658;
  static constexpr float SECOND_PLAN_SCALE = 1.1f;
  static constexpr float SECOND_PLAN_SCALE_ARENA = 1.17f;

  static constexpr int FIRST_PLAN_X = 0;
  static constexpr int FIRST_PLAN_Y = 0;
  static constexpr int FIRST_PLAN_Z = 213;
  static constexpr float FIRST_PLAN_SCALE = 1.1f;
  static constexpr float FIRST_PLAN_SCALE_ARENA = 1.17f;

  static constexpr int FOREGROUND_PLAN_X = 0;
  static constexpr int FOREGROUND_PLAN_Y = 0;
  static constexpr int FOREGROUND_PLAN_Z = -295;
  static constexpr float FOREGROUND_PLAN_SCALE = 1.0f;

  static constexpr int START_POSITION_L_X = -200;
  static constexpr int START_POSITION_R_X = 200;
  static constexpr int START_POSITION_L_X_TUTORIAL = -250;
  static constexpr int START_POSITION_R_X_TUTORIAL = 250;
  static constexpr int START_POSITION_Y = -310;

  /// The waits of the reset between two rounds. These and the rest are in seconds.
  static constexpr float HALO_WAIT_ZERO = 0.7f;
  static constexpr float HALO_WAIT_ONE = 0.1f;
  static constexpr float HALO_WAIT_TWO = 0.6f;
  static constexpr float HALO_WAIT_THREE = 0.1f;
  static constexpr float HALO_WAIT_FOUR = 0.1f;
  static constexpr float HALO_WAIT_FIVE = 0.6f;
  /// While a fight loads without its loading screen.
  static constexpr float HALO_WAIT_SIX = 0.9f;
  /// After the golden-point banner.
  static constexpr float GOLDEN_WAIT = 1.36f;
  /// Between a won boss fight and its comic.
  static constexpr float WATCH_COMIC_WAIT = 1.0f;
  /// The test fight's loading and countdown.
  static constexpr float LOAD_FIGHT_WAIT_ONE = 0.3f;
  static constexpr float COUNTDOWN_TIME = 2.26f;
};
