// Switching the whole loadout to a saved preset.
#pragma once

#include "framework/events/scriptable_event.h"

class PPresetNew;
class Preset;

/// Changes the player, the preset bar and the page at once, then has the server confirm.
class EVENT_CHANGE_PRESET final : public AMScriptableEvent {
 public:
  EVENT_CHANGE_PRESET(const Ref<PPresetNew>& pPreset, Ref<Preset> preset)
      : preset(std::move(preset)), pPreset(pPreset) {}

  /// Whether the preset can be switched to: its id names one of the bar's buttons, and the player owns its character
  /// and each of its four moves.
  static bool IsWhole(const Preset& preset);

 private:
  void ScriptedEvent() override;

  Ref<Preset> preset;
  // The button keeps this command.
  WeakRef<PPresetNew> pPreset;
};
