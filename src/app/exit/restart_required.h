// The prompt after a switch to an older account.
#pragma once

#include "framework/view_kit.h"

class PBlocker;
class PButtonBloop;

/// The only way out of it is to quit.
class PRestartRequired final : public AMPrefab<PRestartRequired> {
 public:
  using AMPrefab::AMPrefab;

  PRestartRequired& Animate() { return After(rootAnimtion->Animations().Play("itemInfoShow")); }

 private:
  void RenderPipeline() override;

  Ref<MCanvas> rootAnimtion;
  Ref<PBlocker> blocker;
  Ref<MImage> bg;
  Ref<MText> title;
  Ref<MText> content;
  Ref<PButtonBloop> restart;
};
