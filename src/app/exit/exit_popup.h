// The question whether to quit.
#pragma once

#include "framework/view_kit.h"

class PBlocker;
class PButtonBloop;

class PExitNew final : public AMPrefab<PExitNew>, public IMPopup {
 public:
  using AMPrefab::AMPrefab;

  PExitNew& Animate() { return After(rootAnimation->Animations().Play("itemInfoShow")); }
  // Hides the popup instead of destroying it, because ExitMono keeps the object in a static and
  // shows it again at the next press.
  PExitNew& Close() override { return Hide(); }

 private:
  void RenderPipeline() override;

  Ref<MCanvas> rootAnimation;
  Ref<PBlocker> blocker;
  Ref<MImage> frame;
  Ref<MText> title;
  Ref<MText> content;
  Ref<PButtonBloop> yes;
  Ref<PButtonBloop> no;
};
