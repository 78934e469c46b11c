// An information box that its owner fills with pictures and texts.
#pragma once

#include <string>

#include "framework/view_kit.h"

class Elixir;

/// A tap anywhere closes it. Its root must be a canvas.
class PInfoBoxMultipleItems final : public AMPrefab<PInfoBoxMultipleItems> {
 public:
  using AMPrefab::AMPrefab;

  const Ref<MImage>& Frame() const { return frame; }
  /// These two act on the frame.
  PInfoBoxMultipleItems& SetScale(float scale) { return After(frame->SetScale(scale)); }
  PInfoBoxMultipleItems& SetPosition(float posX, float posY) { return After(frame->SetPosition(posX, posY)); }
  PInfoBoxMultipleItems& RemoveFrameImage() { return After(frame->SetAlpha(0)); }
  PInfoBoxMultipleItems& ChangeFrameImage(const Ref<host::Sprite>& sprite, int r, int g, int b, int a);

  PInfoBoxMultipleItems& SetInfoTitle(std::string text) { return After(infoTitle->SetText(std::move(text))); }
  PInfoBoxMultipleItems& SetInfoTitlePosition(float posY) { return After(infoTitle->SetPosition(0, posY)); }
  PInfoBoxMultipleItems& SetInfoTitleFont(FontID font, int fontSize);
  PInfoBoxMultipleItems& SetShowNarator(const std::string& img);

  /// These add to the frame. Sprites go by name.
  PInfoBoxMultipleItems& AddMImage(const std::string& sprite, float scale, float posX, float posY, float rotation = 0);
  PInfoBoxMultipleItems& AddMText(const std::string& text, const std::string& name, float posX, float posY,
                                  int fontSize, FontID font, Anchor anchor);
  PInfoBoxMultipleItems& AddMask(const std::string& maskImg, const std::string& maskedImg, float posX, float posY,
                                 float scale);
  /// Adds a picture of before and after the elixir.
  PInfoBoxMultipleItems& SetElixirDescription(const Ref<Elixir>& elixir);

  /// Makes the area that takes the closing tap invisible, and as large as the screen.
  PInfoBoxMultipleItems& PrepareBlock();
  /// From then on its owner has to remove it.
  PInfoBoxMultipleItems& SetUncloseable();

  PInfoBoxMultipleItems& PlayScaleAnimation();
  PInfoBoxMultipleItems& Clear();
  void DestroyWithAnimation();

 private:
  void RenderPipeline() override;
  PInfoBoxMultipleItems& AddArrow() { return AddMImage("Arrow_earth", 0.6f, 0, 0, -90); }
  PInfoBoxMultipleItems& AddLeaves(const std::string& name, float posX);
  PInfoBoxMultipleItems& AddBonus(const Elixir& elixir, const std::string& text, float posX, float posY);
  Routine iDestroyLater();

  Ref<MImage> frame;
  Ref<MImage> narator;
  Ref<MText> infoTitle;
  Ref<MButton> xIcon;
  Ref<MButton> block;
  Ref<MAnimation> popUp;
  Ref<MAnimation> xScale;
};

class EVENT_MULTIPLEINFO_CLEAR final : public AMScriptableEvent {
 public:
  explicit EVENT_MULTIPLEINFO_CLEAR(Ref<PInfoBoxMultipleItems> infoBox) : infoBox(std::move(infoBox)) {}

 private:
  void ScriptedEvent() override { infoBox->DestroyWithAnimation(); }

  Ref<PInfoBoxMultipleItems> infoBox;
};
