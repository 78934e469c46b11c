// Upgrading an owned character, and choosing the one who fights.
#pragma once

#include "framework/events/scriptable_event.h"

class Character;
class IMStackable;
class PItemInfo;
class PMissingParticlesOffer;

/// Pays in full in each of the character's elements. Refusals leave everything as it was.
class EVENT_CHARACTER_ENCHANT final : public AMScriptableEvent {
 public:
  EVENT_CHARACTER_ENCHANT(Ref<Character> character, Ref<PItemInfo> itemInfo)
      : character(std::move(character)), itemInfo(std::move(itemInfo)) {}

  /// Its offer of missing particles, built on first use under the item info.
  static inline Ref<PMissingParticlesOffer> missingParticle;

 private:
  void ScriptedEvent() override;

  Ref<Character> character;
  Ref<PItemInfo> itemInfo;
};

/// `contentBox` and `itemInfo` may be empty. A preset switch passes neither, and tells the server itself.
class EVENT_CHARACTER_EQUIP final : public AMScriptableEvent {
 public:
  EVENT_CHARACTER_EQUIP(Ref<Character> character, Ref<IMStackable> contentBox, Ref<PItemInfo> itemInfo, bool fromFight,
                        bool callServer)
      : character(std::move(character)),
        contentBox(std::move(contentBox)),
        fromFight(fromFight),
        callServer(callServer),
        itemInfo(std::move(itemInfo)) {}

 private:
  void ScriptedEvent() override;

  Ref<Character> character;
  Ref<IMStackable> contentBox;
  bool fromFight;
  bool callServer;
  Ref<PItemInfo> itemInfo;
};
