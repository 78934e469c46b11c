// The server's answer after a won belt.
#pragma once

#include "domain/model/record.h"

class BeltTournaments;
class Player;
class RewardsDaily;
class Shop;

/// Everything that changes with the player's belt.
class PlayerWonBelt final : public Record {
 public:
  Ref<RewardsDaily> getMyDailyRewads() const { return myDailyRewards; }
  Ref<Player> getMyPlayer() const { return myPlayer; }
  Ref<BeltTournaments> getMyTournaments() const { return myTournaments; }
  Ref<Shop> getMyShop() const { return myShop; }

 private:
  void Describe(Fields& fields) override;

  Ref<RewardsDaily> myDailyRewards;
  Ref<Player> myPlayer;
  Ref<BeltTournaments> myTournaments;
  Ref<Shop> myShop;
};
