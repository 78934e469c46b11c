// An amount followed by an icon.
#pragma once

#include <string>

#include "framework/view_kit.h"

class PTextIcon : public AMPrefab<PTextIcon> {
 public:
  explicit PTextIcon(Ref<MEntity> root) : AMPrefab(std::move(root)) {}

  /// These take effect with `Render` or `Update`. The icon is the sprite of that name.
  PTextIcon& SetAmount(int value);
  PTextIcon& SetTextBeforeAmount(std::string value);
  PTextIcon& SetIcon(std::string value);
  /// Leaves out the text before the amount.
  virtual PTextIcon& Update();

  PTextIcon& SetTextPosition(float x, float y);
  PTextIcon& SetIconPosition(float x, float y);
  PTextIcon& SetFont(FontID fontId);
  PTextIcon& SetTextSize(int size);
  PTextIcon& RemoveMaterial();
  PTextIcon& Destroy();

 protected:
  void RenderPipeline() override;

  Ref<MText> amountText;
  Ref<MImage> icon;
  std::string text;
  int amount = 0;
  std::string iconSource;
};
