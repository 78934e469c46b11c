// A plain button with a label over it.
#pragma once

#include <string>

#include "framework/view_kit.h"

/// Its root must be a canvas, which it makes touchable.
class PButtonText final : public AMPrefab<PButtonText> {
 public:
  using AMPrefab::AMPrefab;

  PButtonText& SetScriptedEvent(Ref<AMScriptableEvent> scriptedEvent);
  /// Throws when no command is bound.
  PButtonText& ForceExecute();
  /// A latch that each tap flips.
  bool CheckIfButtonIsPressed() const { return button->IsPressed(); }

  /// No taps, and faded; and back.
  PButtonText& LockButton();
  PButtonText& UnlockButton();
  /// No taps, and no change of look; and back.
  PButtonText& Disable();
  PButtonText& Enable();
  /// The label stays.
  PButtonText& HideButton();
  PButtonText& ShowButton();

  PButtonText& SetImage(const Ref<host::Sprite>& sprite);
  PButtonText& SetImage(const Ref<host::Sprite>& sprite, float width, float height);
  PButtonText& SetButtonPosition(float x, float y);
  PButtonText& SetSize(float width, float height);
  PButtonText& SetScaleX(float scaleX);
  PButtonText& StrechButton(float scaleX, float scaleY);
  PButtonText& SetButtonColor(int r, int g, int b, int a);
  /// These two make the picture white.
  PButtonText& SetBackgroundAlpha(int alpha);
  PButtonText& HideImage();
  /// Readies it for a scroll view.
  PButtonText& ToMSVElement();
  /// No tint while it is pressed.
  PButtonText& DisableTransition();

  PButtonText& SetText(std::string value);
  PButtonText& SetText(std::string value, FontID font, int fontSize);
  PButtonText& SetText(int value);
  PButtonText& ClearText();
  /// Throws for a label that is no whole number.
  int GetIntValue() const { return text->GetIntValue(); }
  PButtonText& SetTextFontSize(int size);
  PButtonText& SetFont(FontID font);
  PButtonText& SetTextAligment(Anchor textAnchor);
  PButtonText& SetTextPosition(float x, float y);

  /// Clips play on the root. `AddAnimation` takes "folder/name" and needs `EnableAnimation` first.
  PButtonText& EnableAnimation();
  PButtonText& AddAnimation(const std::string& animationName);
  PButtonText& PlayAnimation(const std::string& animationName);
  /// Prepares `ScaleUp`, which grows it from nothing.
  PButtonText& AddScaleAnimation();
  PButtonText& ScaleUp();

  const Ref<MButton>& Button() const { return button; }
  const Ref<MText>& Text() const { return text; }

 private:
  void RenderPipeline() override;

  Ref<MButton> button;
  Ref<MText> text;
};
