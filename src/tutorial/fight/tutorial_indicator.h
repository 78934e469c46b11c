// The hint of the lessons.
#pragma once

#include <string>

#include "framework/views/prefab.h"

class MImage;
class MText;

/// A message low on the screen, and a hand that taps the half that the player is to tap. Its root must be a canvas.
class PTutorialIndicator final : public AMPrefab<PTutorialIndicator> {
 public:
  using AMPrefab::AMPrefab;

  /// Also undoes `HideText`.
  PTutorialIndicator& SetMessageText(std::string text);
  /// Moves only the message.
  PTutorialIndicator& SetPosition(float posX);
  PTutorialIndicator& Show();
  /// Sets the message pulsing, without showing a hidden view.
  PTutorialIndicator& ShowQuick();
  PTutorialIndicator& HideText();

  PTutorialIndicator& PLayHandLeft() { return ShowHandAt(-299); }
  PTutorialIndicator& PLayHandRight() { return ShowHandAt(320); }
  PTutorialIndicator& HideHand();
  void DestroyIndicator() { DestroyNew(); }

 private:
  void RenderPipeline() override;
  PTutorialIndicator& ShowHandAt(float posX);

  Ref<MText> message;
  Ref<MImage> hand;
};
