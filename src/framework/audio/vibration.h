// The handset's vibration.
#pragma once

class MVibration {
 public:
  /// Once, if the player has it switched on.
  static void Vibrate();
};
