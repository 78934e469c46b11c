// The calls that confirm the upgrade of a character or a skin.
#pragma once

#include "net/calls/call_bases.h"

class Character;
class Skin;

// Keeps the character itself and reads its id only when the request is built. The outcome defaults
// to true, so a caller expecting the server to say no must pass false.
class SERVER_EVENT_CHARACTER_ENCHANT final : public AMServerCallBoolEvent {
 public:
  explicit SERVER_EVENT_CHARACTER_ENCHANT(Ref<Character> character, bool outcome = true)
      : AMServerCallBoolEvent(outcome), character(std::move(character)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  Ref<Character> character;
};

// Works like the character's call, with the skin's id read at sending.
class SERVER_EVENT_SKIN_ENCHANT final : public AMServerCallBoolEvent {
 public:
  explicit SERVER_EVENT_SKIN_ENCHANT(Ref<Skin> skin, bool outcome = true)
      : AMServerCallBoolEvent(outcome), skin(std::move(skin)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  Ref<Skin> skin;
};
