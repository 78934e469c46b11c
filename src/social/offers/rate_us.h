// The offer to rate the game in the store.
#pragma once

#include <array>

#include "social/offers/social_offer.h"

/// Closing only hides it, so that it can come back with the next belt.
class PRateUs final : public PSocialOffer, public IMPopup {
 public:
  using PSocialOffer::PSocialOffer;

  /// Opens the store's page.
  PRateUs& Redirect();
  PRateUs& Close() override;

 private:
  void RenderPipeline() override;

  Ref<MCanvas> starsRoot;
  std::array<Ref<MImage>, 5> stars;
};

class EVENT_SOCIAL_RATE final : public AMScriptableEvent {
 public:
  explicit EVENT_SOCIAL_RATE(Ref<PRateUs> rateUs) : rateUs(std::move(rateUs)) {}

 private:
  void ScriptedEvent() override;

  Ref<PRateUs> rateUs;
};

class EVENT_SOCIAL_RATE_CLOSE final : public AMScriptableEvent {
 public:
  explicit EVENT_SOCIAL_RATE_CLOSE(Ref<PRateUs> rateUs) : rateUs(std::move(rateUs)) {}

 private:
  void ScriptedEvent() override { rateUs->DestroyNew(); }

  Ref<PRateUs> rateUs;
};
