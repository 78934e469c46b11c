// The calls that confirm an upgrade, a conversion or a disenchant of a move's copy, and an upgrade of the block.
#pragma once

#include <string>

#include "net/calls/call_bases.h"

class SERVER_EVENT_ABILITY_ENCHANT final : public AMServerCallBoolEvent {
 public:
  /// `idAbility` is the move's id, such as "ab_11"; `abRow` tells its copies apart.
  SERVER_EVENT_ABILITY_ENCHANT(std::string gem, std::string idAbility, int abRow, bool outcome)
      : AMServerCallBoolEvent(outcome), gem(std::move(gem)), idAbility(std::move(idAbility)), abRow(abRow) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  std::string gem;
  std::string idAbility;
  int abRow;
};

class SERVER_EVENT_ABILITY_CONVERT final : public AMServerCallBoolEvent {
 public:
  SERVER_EVENT_ABILITY_CONVERT(std::string idAbility, std::string abRow, std::string enchantment, bool outcome = true)
      : AMServerCallBoolEvent(outcome),
        idAbility(std::move(idAbility)),
        abRow(std::move(abRow)),
        enchantment(std::move(enchantment)) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  std::string idAbility;
  /// As the decimal text that the body carries.
  std::string abRow;
  std::string enchantment;
};

class SERVER_EVENT_ABILITY_DISENCHANT final : public AMServerCallBoolEvent {
 public:
  SERVER_EVENT_ABILITY_DISENCHANT(std::string idAbility, int abRow, bool outcome)
      : AMServerCallBoolEvent(outcome), idAbility(std::move(idAbility)), abRow(abRow) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  std::string idAbility;
  int abRow;
};

/// The server knows the level and the price; the body names only the player.
class SERVER_EVENT_BLOCK_ENCHANT final : public AMServerCallBoolEvent {
 public:
  SERVER_EVENT_BLOCK_ENCHANT() : AMServerCallBoolEvent(true) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
};
