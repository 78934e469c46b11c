// The standard yellow action button.
#pragma once

#include <string>

#include "framework/view_kit.h"

class PButtonText;
class PTextIcon;

/// It brings its own raycaster. What is not described here is as in `PButtonText`.
class PCommonButton final : public AMPrefab<PCommonButton> {
 public:
  using AMPrefab::AMPrefab;

  PCommonButton& SetScriptedEvent(Ref<AMScriptableEvent> scriptedEvent);
  PCommonButton& ForceExecute();
  /// No taps, and faded; and back.
  PCommonButton& Disable();
  PCommonButton& Enable();

  PCommonButton& SetText(std::string text);
  PCommonButton& SetFontSize(int size);
  PCommonButton& SetFont(FontID font);
  PCommonButton& SetTextPosition(float x, float y);
  /// A label above a price, whose icon is the sprite of that name.
  PCommonButton& SetTextWithImage(const std::string& text, int price, std::string icon);
  /// Throws before `SetTextWithImage`.
  PCommonButton& SetValuteFontSize(int size);

  PCommonButton& SetIsYellow();
  PCommonButton& SetIsGray();
  PCommonButton& SetBubbleButton();
  PCommonButton& SetStrokeButton();
  PCommonButton& SetButtonColor(int r, int g, int b, int a);
  PCommonButton& StrechButton(float scaleX, float scaleY);
  PCommonButton& DisableTransition();

  PCommonButton& EnableAnimation();
  PCommonButton& AddAnimation(const std::string& animationName);
  PCommonButton& PlayAnimation(const std::string& animationName);
  PCommonButton& AddScaleAnimation();
  PCommonButton& ScaleUp();
  /// Shrinks it to nothing at once.
  PCommonButton& ScaleDown();

  const Ref<PButtonText>& Button() const { return button; }

 private:
  void RenderPipeline() override;

  Ref<PButtonText> button;
  Ref<PTextIcon> pTextIcon;
};
