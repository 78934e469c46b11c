// One label as a view.
#pragma once

#include <string>

#include "framework/view_kit.h"

class PStaticText final : public AMPrefab<PStaticText> {
 public:
  using AMPrefab::AMPrefab;

  /// Also names the label and the root after the text's first word.
  PStaticText& SetText(const std::string& text, FontID font, int fontSize, Anchor alignment);

 private:
  void RenderPipeline() override { mText = MFactory::CreateMText(root, "", "text", 0, 0, 70); }

  Ref<MText> mText;
};
