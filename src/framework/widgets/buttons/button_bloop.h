// The buttons of cards and popups, which give way under the finger.
#pragma once

#include <string>
#include <string_view>

#include "framework/view_kit.h"

/// What both of them have. They bring their own raycaster.
template <class T>
class APBloopButton : public AMPrefab<T> {
 public:
  explicit APBloopButton(Ref<MEntity> root) : AMPrefab<T>(std::move(root)) {}

  T& SetScriptedEvent(Ref<AMScriptableEvent> scriptedEvent);
  /// Runs the command without sound or motion; throws when none is bound.
  T& ForceExecute();
  /// The look stays as it is.
  T& DisableBtn();
  T& EnableBtn();

  T& SetTextProperties(std::string value, float posX, float posY, int fontSize);
  T& SetTextProperties(int value, float posX, float posY, int fontSize);
  T& SetText(std::string value);
  T& SetTextPos(float x, float y);
  T& SetFontSize(int size);
  T& SetTextSpacing(float value);
  /// Always opaque.
  T& SetTextColor(Color color);
  T& SetTextAlignment(Anchor alignment);

  T& SetYellow();
  T& SetGreen();
  T& SetBlue();
  /// A grey button still takes taps. Either change loses the tints set before it.
  T& SetGrayescaleOn();
  T& SetGrayescaleOff();

  /// A pulse that asks for a tap.
  T& StartShouldClick();
  T& StopShouldClick();

  const Ref<MButton>& Button() const { return button; }
  const Ref<MText>& Text() const { return text; }

 protected:
  void RenderPipeline() override;
  /// Gives all its parts the grey look, or the usual one.
  virtual void PaintGray(bool gray);

  Ref<MCanvas> middleRoot;
  Ref<MButton> button;
  Ref<MText> text;

 private:
  T& SetGray(bool gray);

  bool isAlreadyGrayscaled = false;
};

/// With a label, or a price whose number is red when the player lacks the money.
class PButtonBloop final : public APBloopButton<PButtonBloop> {
 public:
  using APBloopButton::APBloopButton;

  PButtonBloop& SetRed();

  /// A currency that has no glyph leaves the label as it is.
  PButtonBloop& SetCost(int cost, std::string_view valute, bool hasMoney);
  PButtonBloop& SetUpgradeCost(int cost, std::string_view type, bool hasMoney);
  /// With the glyphs given.
  PButtonBloop& SetUpgradeCostFull(int cost, std::string_view icons, bool hasMoney);
};

/// With an icon to the right of its label.
class PButtonTextIconNew final : public APBloopButton<PButtonTextIconNew> {
 public:
  using APBloopButton::APBloopButton;

  PButtonTextIconNew& SetIcon(const Ref<host::Sprite>& sprite);
  PButtonTextIconNew& SetIconTransform(float posX, float posY, float scale);

 private:
  void RenderPipeline() override;
  void PaintGray(bool gray) override;

  Ref<MImage> icon;
};
