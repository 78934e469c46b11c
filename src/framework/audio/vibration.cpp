/*
 * Vibrates the device if the hook allows it; an unset hook means no.
 */
#include "framework/audio/vibration.h"

#include "framework/hooks.h"
#include "host/services/device.h"

void MVibration::Vibrate() {
  if (FrameworkHooks::isVibrationOn && FrameworkHooks::isVibrationOn()) host::Device::Current().Vibrate();
}
