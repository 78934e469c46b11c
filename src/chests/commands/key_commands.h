// What the key bar's countdown runs at zero.
#pragma once

#include "framework/command_kit.h"

class PKeyBar;

/// Counts the keys that have grown back and redraws the bar.
class EVENT_KEY_REFRESH final : public AMScriptableEvent {
 public:
  explicit EVENT_KEY_REFRESH(Ref<PKeyBar> key) : key(std::move(key)) {}

 private:
  void ScriptedEvent() override;

  Ref<PKeyBar> key;
};
