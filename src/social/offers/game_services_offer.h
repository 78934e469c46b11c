// The offer to connect game services, and the row of the settings that makes it.
#pragma once

#include "social/offers/social_offer.h"

class PSettingsOption;

class PGameServices final : public PSocialOffer {
 public:
  using PSocialOffer::PSocialOffer;

 private:
  void RenderPipeline() override;
};

/// Disconnects a connected player, and makes the offer to any other.
class EVENT_SETTINGS_GOOGLE_PLAY final : public AMScriptableEvent {
 public:
  explicit EVENT_SETTINGS_GOOGLE_PLAY(Ref<PSettingsOption> google) : google(std::move(google)) {}

 private:
  void ScriptedEvent() override;
  /// Paints the row green once a sign-in has linked the game services.
  Routine iPaintWhenConnected();
  /// Nothing starts it: once the sign-in is over, asks for a restart and quits at the next touch.
  Routine iReloadScene();

  Ref<PSettingsOption> google;
};
