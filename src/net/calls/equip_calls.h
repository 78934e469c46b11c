// The calls that confirm what the player has put on: a move into a slot, a character, a skin.
#pragma once

#include <string>

#include "net/calls/call_bases.h"

class SERVER_EVENT_ABILITY_EQUIP final : public AMServerCallBoolEvent {
 public:
  SERVER_EVENT_ABILITY_EQUIP(std::string idOn, int abRow, bool outcome)
      : AMServerCallBoolEvent(outcome), idOn(std::move(idOn)), abRow(abRow) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  /// The copy put in, such as "ab_12-0".
  std::string idOn;
  int abRow;
};

class SERVER_EVENT_CHARACTER_EQUIP final : public AMServerCallBoolEvent {
 public:
  SERVER_EVENT_CHARACTER_EQUIP(std::string idOn, bool outcome)
      : AMServerCallBoolEvent(outcome), idOn(std::move(idOn)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  std::string idOn;
};

/// The server binds the skin to the character in use.
class SERVER_EVENT_SKIN_BIND final : public AMServerCallBoolEvent {
 public:
  SERVER_EVENT_SKIN_BIND(std::string idSkin, std::string idCharacter, std::string idOff, bool outcome)
      : AMServerCallBoolEvent(outcome),
        idSkin(std::move(idSkin)),
        idCharacter(std::move(idCharacter)),
        idOff(std::move(idOff)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  std::string idSkin;
  /// Only the socket transports name the character.
  std::string idCharacter;
  /// Sent also when it is a default piece.
  std::string idOff;
};
