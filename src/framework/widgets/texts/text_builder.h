// A row of labels.
#pragma once

#include <string>
#include <vector>

#include "framework/view_kit.h"

/// Append the labels, then edit them one after the other.
class PTextBuilder final : public AMPrefab<PTextBuilder> {
 public:
  using AMPrefab::AMPrefab;

  PTextBuilder& Append(const std::string& text);
  /// Styles the next label; throws past the last.
  PTextBuilder& Edit(int fontSize, Anchor alignment, FontID font);
  /// The next `Edit` styles the first label again.
  PTextBuilder& End();

 private:
  void RenderPipeline() override { mTexts.clear(); }

  std::vector<Ref<MText>> mTexts;
  int iterator = 0;
  float lastPosX = 0;
  float lastLength = 0;
};
