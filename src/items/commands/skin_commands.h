// Putting a skin on the current character.
#pragma once

#include <string>

#include "net/calls/call_bases.h"

class PItemInfo;
class Skin;

/// Whoever wore the skin before goes back to his default. The server then only confirms.
class EVENT_SKIN_BIND final : public AMScriptableEvent {
 public:
  // TODO(customization): also take pmsSkin and the contentBox to close
  /// `itemInfo` may be empty.
  EVENT_SKIN_BIND(Ref<Skin> skin, Ref<PItemInfo> itemInfo, bool showMessage)
      : skin(std::move(skin)), itemInfo(std::move(itemInfo)), showMessage(showMessage) {}

 private:
  void ScriptedEvent() override;

  Ref<Skin> skin;
  Ref<PItemInfo> itemInfo;
  bool showMessage;
};

/// Puts a belt that has just been won on, without a word.
class EVENT_SKIN_EQUIP_BELT_SCREEN final : public AMScriptableEvent {
 public:
  explicit EVENT_SKIN_EQUIP_BELT_SCREEN(Ref<Skin> skin) : skin(std::move(skin)) {}

 private:
  void ScriptedEvent() override { New<EVENT_SKIN_BIND>(skin, nullptr, /*showMessage=*/false)->Execute(); }

  Ref<Skin> skin;
};

class SERVER_EVENT_SKIN_BIND final : public AMServerCallBoolEvent {
 public:
  SERVER_EVENT_SKIN_BIND(std::string idSkin, std::string idCharacter, std::string idOff, bool outcome)
      : AMServerCallBoolEvent(outcome),
        idSkin(std::move(idSkin)),
        idCharacter(std::move(idCharacter)),
        idOff(std::move(idOff)) {}

 private:
  void CallRest() override;

  std::string idSkin;
  /// Only the socket transports name the character.
  std::string idCharacter;
  std::string idOff;
};
