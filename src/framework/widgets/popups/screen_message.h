// The one floating message, and the command that shows it.
#pragma once

#include <string>

#include "framework/view_kit.h"

/// Its clip shows it and fades it out; the view itself stays active.
class PScreenMessage final : public AMPrefab<PScreenMessage> {
 public:
  using AMPrefab::AMPrefab;

  /// Replaces a message that is still showing.
  void ShowMessage(std::string message, int size, float posX, float posY);

 private:
  void RenderPipeline() override;

  Ref<MEntity> msgHolder;
  /// Keeps the text readable over whatever is behind it.
  Ref<MImage> band;
  Ref<MText> msg;
};

class EVENT_SHOW_MESSAGE final : public AMScriptableEvent {
 public:
  EVENT_SHOW_MESSAGE(std::string message, float posX, float posY)
      : message(std::move(message)), posX(posX), posY(posY) {}

 private:
  void ScriptedEvent() override;

  std::string message;
  float posX;
  float posY;
};
