// Lists of other players.
#pragma once

#include "domain/model/item_collection.h"
#include "domain/player/player.h"
#include "social/model/rank.h"

class Players final : public ItemCollection<Player> {
 public:
  using ItemCollection::ItemCollection;

  /// A leaderboard entry for each of them.
  Ranks::List getPlayersRanks() const {
    Ranks::List ranks;
    for (const Ref<Player>& player : *this) {
      // The short constructor uses the player's name as the entry's id. Entries keep the order of
      // the players, and no placing is set.
      ranks.push_back(New<Rank>(player->getName(), player->getMedals(), player->getFlag()));
    }
    return ranks;
  }
};

// A type of its own, without the conversion to leaderboard entries.
class Friends final : public ItemCollection<Player> {
 public:
  using ItemCollection::ItemCollection;
};
