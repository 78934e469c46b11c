// The base of the small popups in which the narrator asks for one social action, and their commands.
#pragma once

#include <vector>

#include "framework/view_kit.h"

class PBlocker;
class PButtonTextIconNew;
class PLoadingCircles;
class PSenseiNew;

/// A derived offer runs `PSocialOffer::RenderPipeline` first and then fills in `content` and `action`.
class PSocialOffer : public AMPrefab<PSocialOffer> {
 public:
  explicit PSocialOffer(Ref<MEntity> root) : AMPrefab(std::move(root)) {}

  /// The action cannot be tapped in between.
  PSocialOffer& StartLoading();
  PSocialOffer& StopLoading();
  /// Keeps the player on this page, until `DestroyNew`.
  PSocialOffer& DisableSwipe();
  PSocialOffer& DestroyNew();
  PSocialOffer& Animate();

 protected:
  void RenderPipeline() override;

  Ref<PBlocker> blocker;
  Ref<MImage> frame;
  Ref<PSenseiNew> sensei;
  Ref<MText> content;
  Ref<PButtonTextIconNew> action;
  Ref<PLoadingCircles> loading;
};

class EVENT_SOCIAL_OFFER_CLOSE final : public AMScriptableEvent {
 public:
  explicit EVENT_SOCIAL_OFFER_CLOSE(Ref<PSocialOffer> socialOffer) : socialOffer(std::move(socialOffer)) {}

 private:
  void ScriptedEvent() override { socialOffer->DestroyNew(); }

  Ref<PSocialOffer> socialOffer;
};

/// Closes a popup that came up during the start, and lets the game go on loading.
class EVENT_SOCIAL_OFFER_CANCEL final : public AMScriptableEvent {
 public:
  explicit EVENT_SOCIAL_OFFER_CANCEL(Ref<IMPopup> popup) : popup(std::move(popup)) {}

 private:
  void ScriptedEvent() override { MCoroutine::Instance().Init(iCancel()); }
  Routine iCancel();

  Ref<IMPopup> popup;
};

/// Renders each offer once the one before it is hidden or destroyed.
class PIPELINE_OFFER_SOCIAL_AFTER_BELT final : public AMScriptablePipeline {
 public:
  explicit PIPELINE_OFFER_SOCIAL_AFTER_BELT(std::vector<Ref<PSocialOffer>> socialOffers)
      : socialOffers(std::move(socialOffers)) {}

 private:
  Routine iPipeline() override;

  std::vector<Ref<PSocialOffer>> socialOffers;
};
