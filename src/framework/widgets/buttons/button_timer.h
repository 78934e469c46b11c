// A button whose label is a countdown.
#pragma once

#include <string>

#include "framework/view_kit.h"

class PTimer;

/// Its root must be a canvas, which it makes touchable.
class PButtonTimer final : public AMPrefab<PButtonTimer> {
 public:
  using AMPrefab::AMPrefab;

  PButtonTimer& SetTime(int time);
  PButtonTimer& SetTimedEvent(Ref<AMScriptableEvent> scriptedEvent, int time);
  /// Resumes a countdown that has started, and starts any other.
  PButtonTimer& Start();
  PButtonTimer& ForceStart();
  PButtonTimer& Pause();
  PButtonTimer& Resume();
  /// Whether the ticks are shown.
  PButtonTimer& EnableText();
  PButtonTimer& DisableText();

  /// A fixed text, even an empty one, pauses the countdown.
  PButtonTimer& SetText(std::string text);
  PButtonTimer& SetText(std::string text, FontID font, int fontSize);
  PButtonTimer& ClearText();
  PButtonTimer& SetTextFontSize(int size);
  /// The label stays opaque, whatever the alpha.
  PButtonTimer& SetTextColor(int r, int g, int b, int a);
  PButtonTimer& SetFont(FontID font);
  PButtonTimer& SetTextPosition(float x, float y);
  void SetTextAligment(Anchor textAnchor);

  PButtonTimer& SetScriptedEvent(Ref<AMScriptableEvent> scriptedEvent);
  /// No taps, and faded; and back.
  PButtonTimer& LockButton();
  PButtonTimer& UnlockButton();
  /// No taps, and no change of look; and back.
  PButtonTimer& Disable();
  PButtonTimer& Enable();

  PButtonTimer& SetImage(const Ref<host::Sprite>& sprite);
  PButtonTimer& HideImage();
  PButtonTimer& ScaleButton(float scale);
  PButtonTimer& SetSize(float width, float height);
  /// Readies it for a scroll view.
  PButtonTimer& ToMSVElement();

  const Ref<MButton>& Button() const { return button; }
  const Ref<PTimer>& Timer() const { return timer; }

 private:
  void RenderPipeline() override;

  Ref<MButton> button;
  Ref<PTimer> timer;
};
