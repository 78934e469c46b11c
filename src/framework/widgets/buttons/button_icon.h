// Yellow action buttons that carry a picture.
#pragma once

#include <string>

#include "framework/view_kit.h"

class MSpineAnimator;
class MSpineSkeleton;

/// What all of them have. They can be tapped only on a canvas with a raycaster.
template <class T>
class APActionButton : public AMPrefab<T> {
 public:
  explicit APActionButton(Ref<MEntity> root) : AMPrefab<T>(std::move(root)) {}

  T& SetScriptedEvent(Ref<AMScriptableEvent> scriptedEvent);
  /// Prepares `ScaleUp`, which grows it from nothing.
  T& EnableAnimation();
  T& ScaleUp();
  /// Shrinks it to nothing at once.
  T& ScaleDown();

  const Ref<MButton>& Button() const { return button; }

 protected:
  void RenderPipeline() override;

  Ref<MButton> button;
};

/// What those with a label have.
template <class T>
class APLabelledButton : public APActionButton<T> {
 public:
  explicit APLabelledButton(Ref<MEntity> root) : APActionButton<T>(std::move(root)) {}

  T& SetText(std::string value);
  T& SetFont(FontID font, int size);
  T& SetTextAlignment(Anchor alignment);
  T& SetTextPos(float x, float y);

  T& SetGrayButton();
  T& SetButtonColor(int r, int g, int b, int a = 255);
  /// No taps, and no change of look.
  T& Disable();

  const Ref<MText>& Text() const { return text; }

 protected:
  void RenderLabel();

  Ref<MText> text;
};

class PButtonIcon final : public APActionButton<PButtonIcon> {
 public:
  using APActionButton::APActionButton;

  PButtonIcon& SetIcon(const Ref<host::Sprite>& image);
  PButtonIcon& SetIconPos(float x, float y);

  /// These also switch its taps.
  PButtonIcon& ScaleUp();
  PButtonIcon& ScaleDown();
  /// These only do that.
  PButtonIcon& Lock();
  PButtonIcon& Unlock();

 private:
  void RenderPipeline() override;

  Ref<MImage> icon;
};

class PButtonIconText final : public APLabelledButton<PButtonIconText> {
 public:
  using APLabelledButton::APLabelledButton;

  /// Throws when no command is bound.
  PButtonIconText& ForceExecute();
  /// No taps, and faded; and back. Both lose every tint.
  PButtonIconText& TurnOff();
  PButtonIconText& TurnOn();

  PButtonIconText& SetIcon(const Ref<host::Sprite>& image);
  PButtonIconText& SetIconPos(float x, float y);
  PButtonIconText& SetIconScale(float value);
  PButtonIconText& SetIconColor(int r, int g, int b);
  PButtonIconText& SetTextColor(int r, int g, int b);

  PButtonIconText& SetStrokeButton();
  PButtonIconText& SetBubbleButton();
  PButtonIconText& StrechButton(float scaleX, float scaleY);

  /// Has it give way under the finger.
  PButtonIconText& EnableBloop();
  /// Shrinks the button and its label, but not the icon; and back.
  PButtonIconText& OnPressNoIcon();
  PButtonIconText& OnReleaseNoIcon();

 private:
  void RenderPipeline() override;
  PButtonIconText& ScaleAllButIcon(float scale);

  Ref<MImage> icon;
};

/// With a turning hourglass.
class PButtonSpineText final : public APLabelledButton<PButtonSpineText> {
 public:
  using APLabelledButton::APLabelledButton;

 private:
  void RenderPipeline() override;

  Ref<MSpineSkeleton> spineSkeleton;
  Ref<MSpineAnimator> spineAnimatior;
};
