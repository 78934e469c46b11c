// The choice that a retry elixir buys in a progress tournament.
#pragma once

#include "framework/views/prefab.h"
#include "host/scene/handle.h"

class FightResolver;
class MImage;
class MText;
class PBlocker;
class PButtonBloop;
class PFightUI;
class PPlayer;
class Tournament;

/// Fight the match again, or return to the menus with the progress kept.
class PAfterRetryOffer final : public AMPrefab<PAfterRetryOffer> {
 public:
  using AMPrefab::AMPrefab;

  PAfterRetryOffer& Animate();
  PAfterRetryOffer& SetButtonEvents(host::Handle<FightResolver> fightResolver, const Ref<PPlayer>& playerL,
                                    const Ref<PPlayer>& playerR, const Ref<Tournament>& tournament,
                                    const Ref<PFightUI>& fightUI);

 private:
  void RenderPipeline() override;
  Ref<PButtonBloop> CreateButton(const char* label, float x);

  Ref<PBlocker> blocker;
  Ref<MImage> bg;
  Ref<MText> title;
  Ref<MText> content;
  Ref<PButtonBloop> mainMenu;
  Ref<PButtonBloop> fight;
};
