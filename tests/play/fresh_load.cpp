// Compares what the client has worked out with what the server holds.
#include "chests/model/my_chests.h"
#include "domain/domain_cache.h"
#include "domain/player/player.h"
#include "items/model/ability.h"
#include "items/model/ability_slot.h"
#include "items/model/my_abilities.h"
#include "net/socket/socket_requests.h"
#include "play/game_test.h"
#include "progression/model/belt_tournaments.h"
#include "shop/model/elixir.h"

namespace {

using Keys = std::initializer_list<std::string_view>;

/// The server's record is read as the game would read it, so that both sides are written alike.
template <class T>
void ExpectSame(const T& held, const T& fresh, Keys keys) {
  const Json client = held.ToJson();
  const Json server = fresh.ToJson();
  for (const std::string_view key : keys) {
    EXPECT_EQ(client[key].Dump(), server[key].Dump()) << key << " of " << fresh.getId();
  }
}

void ExpectSameTournaments(const Json& answer) {
  const auto fresh = FromJson<Ref<BeltTournaments>>(answer);
  for (const auto& [kind, tournaments] : answer.Members()) {
    if (!tournaments.IsObject()) continue;
    for (const Json& entry : tournaments["collection"].Elements()) {
      const std::string id = entry["id"].AsString();
      const Ref<Tournament> held = MDomainCache::myTournaments->find(id);
      ASSERT_TRUE(held) << id;
      ExpectSame(*held, *fresh->find(id), {"progress", "levels", "aisLevels", "finishedCount", "tournamentMax"});
      EXPECT_EQ(held->isForeverFinished(), fresh->find(id)->isForeverFinished()) << id;
      // The server's clock stands still, so a rest may be over for the client alone.
      EXPECT_TRUE(!held->isLocked() || entry["locked"].AsBool()) << id << " is closed for the client alone";
    }
  }
}

/// Each copy's element, level and what it put aside, each slot's cards, and what a bout would fight with.
void ExpectSameAbilities(const MyAbilities& fresh) {
  for (const Ref<AbilitySlot>& slot : fresh) {
    const Ref<AbilitySlot> held = MDomainCache::myAbilities->find(slot->getId());
    ASSERT_TRUE(held) << slot->getId();
    EXPECT_EQ(held->getCards(), slot->getCards()) << slot->getId();
    ASSERT_EQ(held->getAbRow(), slot->getAbRow()) << slot->getId();
    for (const Ref<Ability>& copy : *slot) {
      const Ref<Ability> mine = held->find(copy->getId());
      copy->calculateOther();
      ExpectSame(*mine, *copy, {"enchantment", "enchantmentLvl", "spark", "drop", "leaf", "rock"});
      EXPECT_DOUBLE_EQ(mine->getTimeScale(), copy->getTimeScale()) << copy->getId();
      EXPECT_DOUBLE_EQ(mine->getBlockBreak(), copy->getBlockBreak()) << copy->getId();
      EXPECT_DOUBLE_EQ(mine->getDynamicDistance(), copy->getDynamicDistance()) << copy->getId();
    }
  }
}

}  // namespace

void GameTest::ExpectInStepWithServer() {
  // Over a socket transport most requests pass the lockstep transport by.
  game->UntilTrue("all requests are answered",
                  [&] { return game->Network().IsIdle() && SocketRequestsInFlight() == 0; });
  BringServerClockToTheGame();
  // Both count the keys that have grown back when they are read.
  MDomainCache::player->refreshKeys();
  const auto fetch = [&](const std::string& subject) {
    return server.Get(subject + "/getmy/" + MDomainCache::player->getPlayerId())["parram"];
  };

  ExpectSame(*MDomainCache::player, *FromJson<Ref<Player>>(fetch("player")),
             {"belt", "spark", "drop", "leaf", "rock", "diamond", "key", "medals", "medalsForMedalChest", "wins",
              "blockLvl", "idCharacter", "activeAbilities", "activePresetId"});
  ExpectSameAbilities(*FromJson<Ref<MyAbilities>>(fetch("ability")));
  ExpectSameTournaments(fetch("tournament"));
  EXPECT_EQ(MDomainCache::myChests->ToJson().Dump(), FromJson<Ref<MyChests>>(fetch("chest"))->ToJson().Dump());
  const auto elixirs = FromJson<Ref<Elixirs>>(fetch("elixir"));
  for (const Ref<Elixir>& elixir : *elixirs)
    ExpectSame(*MDomainCache::myElixirs->find(elixir->getId()), *elixir, {"count"});
}
