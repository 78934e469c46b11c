// The notice that this version may no longer play.
#pragma once

#include "framework/view_kit.h"

class PBlocker;
class PButtonBloop;

/// Its button has no command, as the loader answers a press anywhere.
class PNeedsUpdate final : public AMPrefab<PNeedsUpdate> {
 public:
  using AMPrefab::AMPrefab;

  PNeedsUpdate& Animate() { return After(root->Animations().Play("itemInfoShow")); }

 private:
  void RenderPipeline() override;

  Ref<PBlocker> blocker;
  Ref<MImage> bg;
  Ref<MText> title;
  Ref<MText> content;
  Ref<PButtonBloop> ok;
};
