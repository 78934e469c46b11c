// Upgrading an owned skin, and putting a skin on the current character.
#pragma once

#include "framework/events/scriptable_event.h"

class IMStackable;
class PItemInfo;
class PMissingParticlesOffer;
class Skin;

/// Pays in full in each of the skin's elements. Refusals leave everything as it was.
class EVENT_SKIN_ENCHANT final : public AMScriptableEvent {
 public:
  EVENT_SKIN_ENCHANT(Ref<Skin> skin, Ref<PItemInfo> itemInfo) : skin(std::move(skin)), itemInfo(std::move(itemInfo)) {}

  /// Its offer of missing particles, built on first use under the item info.
  static inline Ref<PMissingParticlesOffer> missingParticle;

 private:
  void ScriptedEvent() override;

  Ref<Skin> skin;
  Ref<PItemInfo> itemInfo;
};

/// Whoever wore the skin before goes back to his default. The server then only confirms. There is no skin screen,
/// so no caller names one.
class EVENT_SKIN_BIND final : public AMScriptableEvent {
 public:
  /// `contentBox` and `itemInfo` may be empty.
  EVENT_SKIN_BIND(Ref<Skin> skin, Ref<IMStackable> contentBox, Ref<PItemInfo> itemInfo, bool showMessage)
      : skin(std::move(skin)),
        contentBox(std::move(contentBox)),
        itemInfo(std::move(itemInfo)),
        showMessage(showMessage) {}

 private:
  void ScriptedEvent() override;

  Ref<Skin> skin;
  Ref<IMStackable> contentBox;
  Ref<PItemInfo> itemInfo;
  bool showMessage;
};

/// Puts a belt that has just been won on, without a word.
class EVENT_SKIN_EQUIP_BELT_SCREEN final : public AMScriptableEvent {
 public:
  explicit EVENT_SKIN_EQUIP_BELT_SCREEN(Ref<Skin> skin) : skin(std::move(skin)) {}

 private:
  void ScriptedEvent() override { New<EVENT_SKIN_BIND>(skin, nullptr, nullptr, /*showMessage=*/false)->Execute(); }

  Ref<Skin> skin;
};
