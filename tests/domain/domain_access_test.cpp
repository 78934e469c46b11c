/*
 * Checks how MDomainAccess builds the catalogues and applies rewards to what the player owns. The
 * state lives in static MDomainCache fields, which the fixture refills before each test: first the
 * owned items, then the catalogues derived from them. A reward then changes several records at
 * once, such as the owned collection, the lock and counters in the catalogue, the presets and the
 * medal chests. The tests follow one reward through those places and check that unusable rewards
 * leave them alone.
 */
#include "domain/domain_access.h"

#include <gmock/gmock.h>

#include "chests/model/chest_preview_items.h"
#include "chests/model/cooldown_chests.h"
#include "chests/model/reward.h"
#include "customization/model/presets.h"
#include "domain/domain_cache.h"
#include "domain/player/player_init.h"
#include "fight/model/ais_holder.h"
#include "host/core/clock.h"
#include "items/model/abilities.h"
#include "shop/model/elixir.h"
#include "social/model/rank.h"
#include "support/logged_errors.h"
#include "support/records/cards.h"

namespace {

using testing::ElementsAre;
using Cache = MDomainCache;

template <class T>
Ref<T> Read(std::string_view text) {
  return FromJson<Ref<T>>(Json::Parse(text));
}

/// A catalogue with an empty pool in the middle, so that belt indexes and sections disagree.
template <class Pool>
Ref<ItemCollection<Pool>> Pools(typename Pool::List white, typename Pool::List orange) {
  return New<ItemCollection<Pool>>(
      std::vector{New<Pool>("white", white), New<Pool>("yellow"), New<Pool>("orange", orange)});
}

Ref<Reward> ItemReward(const char* type, const char* id, int count = 1) {
  return New<Reward>(id, "item", type, "", count);
}

class DomainAccess : public testing::Test {
 protected:
  // The order matters: LoadCatalogues passes the owned collections to the builders, so they must
  // be filled first.
  DomainAccess() {
    LoadOwned();
    LoadCatalogues();
  }

  static void LoadOwned() {
    Cache::player = MakePlayer();
    // The slot for ab_33 holds no copies, which lets a test start from the very first one.
    Cache::myAbilities = New<MyAbilities>(std::vector{MakeSlot("ab_11", 1), MakeSlot("ab_33", 0)});
    Cache::myCharacters = New<Characters>(std::vector{MakeCharacter("ch_31")});
    Cache::mySkins = New<Skins>(std::vector{MakeSkin("sk_31", "gloves")});
    Cache::myBelts = New<Skins>(std::vector{MakeSkin("bl_11", "belt"), MakeSkin("bl_12", "belt")});
    Cache::myElixirs = Read<Elixirs>(R"({"collection": [{"id": "el_1", "name": "Haste", "count": 3}]})");
    Cache::myMedalChests = New<MedalChests>(std::vector{New<ChestMedal>()});
    // The level keys differ: a boss is stored under the level alone, a normal opponent under the
    // level followed by the belt.
    Cache::myAis = Read<AisHolder>(R"({"boss": {"collection": [{"id": "chief", "lvl": "lvl1"}]},
                                       "normal": {"collection": [{"id": "pupil", "lvl": "lvl1white"}]}})");
    Cache::myPresets =
        Read<Presets>(R"({"collection": [{"id": "0"}, {"id": "1", "locked": true, "availableAtBelt": "orange"}]})");
  }

  void LoadCatalogues() {
    const char* epic = R"({"rareness": "EPIC", "setName": "Silk"})";
    const auto moves = Pools<Abilities>({MakeAbility("ab_11")}, {MakeAbility("ab_33", epic)});
    const auto skins = Pools<Skins>({MakeSkin("sk_31", "gloves")}, {MakeSkin("sk_41", "gloves", epic)});
    const auto characters = Pools<ItemCollection<Character>>({MakeCharacter("ch_31")}, {MakeCharacter("ch_41", epic)});
    Cache::allAbilities = access.getPoolsAbilityContentBox(moves, Cache::myAbilities);
    Cache::allSkins = access.getPoolsSkinContentBox(skins, Cache::mySkins);
    Cache::allCharacters = access.getPoolsCharacterNewsContentBox(characters, Cache::myCharacters);
    Cache::allElixirs = access.getElixirsContentBox(Cache::myElixirs);
    // The catalogue belt bl_13 is not among the owned belts, so a test can still award it.
    Cache::allBelts = New<Skins>(std::vector{MakeSkin("bl_13", "belt", R"({"belt": "orange"})")});
  }

  MDomainAccess& access = MDomainAccess::Instance();
};

TEST_F(DomainAccess, KeepsASectionForAnEmptyPoolButNoBeltIndex) {
  EXPECT_THAT(IdsOf(*Cache::allAbilities), ElementsAre("white belt", "yellow belt", "orange belt"));
  const auto kick = Cache::allAbilities->findItem("ab_33-0");
  // This index counts only pools that have items, so orange comes right after white and gets 1.
  // The model index counts the empty yellow pool too and gives 2.
  EXPECT_EQ(kick->getBeltIndex(), 1);
  EXPECT_EQ(kick->getModelBeltIndex(), 2);
}

TEST_F(DomainAccess, GivesCopiesOfAMoveUntilThereAreThree) {
  const auto first = access.addAbility(ItemReward("abilitycard", "ab_33", 4));
  EXPECT_EQ(first->getId(), "ab_33-0");
  EXPECT_TRUE(first->getIsNew() && first->getNotSeen() && !first->isLocked());
  EXPECT_FALSE(Cache::allAbilities->findItem("ab_33-0")->isLocked());

  // A reward of cards does not have to bring a copy: this one adds its 12 cards to the first copy
  // and returns that.
  EXPECT_TRUE(access.addAbility(ItemReward("abilitycard", "ab_33", 12)) == first);
  EXPECT_EQ(access.addAbility(ItemReward("abilitycard", "ab_33"))->getId(), "ab_33-1");
  EXPECT_EQ(access.addAbility(ItemReward("abilitybase", "ab_33"))->getId(), "ab_33-2");
  // Three copies is the limit, so a further reward returns the first copy instead of making
  // another.
  EXPECT_TRUE(access.addAbility(ItemReward("abilitybase", "ab_33")) == first);

  // The cards of all five rewards gather on the first copy: 4 + 12 + 1 + 1 + 1 = 19.
  EXPECT_EQ(first->getCurrentCards(), 19);
  EXPECT_EQ(Cache::allAbilities->getLast()->getUnlockedEpic(), 3);
}

TEST_F(DomainAccess, UnlocksANewCharacterAndSkinInTheSectionsThatHoldThem) {
  const auto character = access.addCharacter(ItemReward("character", "ch_41"));
  const auto skin = access.addSkin(ItemReward("skin", "sk_41", 3));

  EXPECT_EQ(character->getCurrentCards(), 1);
  // The new character is given the belts already owned, and bl_12 is the last of those.
  EXPECT_EQ(character->getSkins().back()->getId(), "bl_12");
  EXPECT_EQ(character->getBeltIndex(), 1);
  EXPECT_TRUE(access.hasCard(character));
  // Preset 1 was loaded without a character, and the new one fills that gap.
  EXPECT_EQ(Cache::myPresets->get(1)->getCharacter(), "ch_41");
  EXPECT_EQ(Cache::allCharacters->getLast()->getUnlockedEpic(), 1);
  EXPECT_EQ(Cache::allCharacters->getLast()->getFirst()->getCountOf(), "1/1");

  EXPECT_EQ(skin->getCurrentCards(), 4);
  EXPECT_EQ(Cache::mySkins->numberOfNew(), 1);
  EXPECT_FALSE(Cache::allSkins->findItem("sk_41")->isLocked());
  EXPECT_EQ(Cache::allSkins->getLast()->getUnlockedEpic(), 1);
  EXPECT_EQ(Cache::allSkins->findSet("Silk")->getCountOf(), "3/3");
}

TEST_F(DomainAccess, AddsToWhatIsOwnedAlready) {
  // The null entry checks that a gap in the list does not stop the rewards after it.
  access.addRewards({ItemReward("character", "ch_31", 5), nullptr, ItemReward("skin", "sk_31"), New<Reward>("gold"),
                     ItemReward("elixir", "el_1", 2), New<Reward>("medal", 2)});

  EXPECT_EQ(Cache::player->getCharacter()->getCurrentCards(), 6);
  EXPECT_EQ(Cache::mySkins->getLast()->getCurrentCards(), 2);
  // LoadOwned gives 3 of this elixir, and the reward adds 2. The count text of the catalogue set
  // must follow to x5.
  EXPECT_EQ(Cache::myElixirs->getFirst()->getCount(), 5);
  EXPECT_EQ(Cache::allElixirs->findSet("Haste")->getCountOf(), "x5");
  EXPECT_EQ(Cache::player->getMedals(), 2);
  EXPECT_EQ(Cache::player->getMedalsForMedalChest(), 2);
}

TEST_F(DomainAccess, CountsNoMedalsTowardsAChestThatIsNotDue) {
  // With no medal chest left, the medals have nothing to count towards; with the chest from
  // LoadOwned the same reward would count 2.
  Cache::myMedalChests->clear();
  access.addValute(New<Reward>("medal", 2));
  EXPECT_EQ(Cache::player->getMedalsForMedalChest(), 0);
}

TEST_F(DomainAccess, ReordersTheMedalChestsForAMedalButNotForTheFirst) {
  // The clock stands at the time both chests were last opened, so their waiting times equal their
  // durations, 90 and 30.
  host::clock::SetSource([] { return std::int64_t{1000}; });
  Cache::myMedalChests = Read<MedalChests>(R"({"collection": [{"id": "later", "duration": 90, "lastFreeChest": 1000},
                                                              {"id": "sooner", "duration": 30, "lastFreeChest": 1000}]})");

  // The player has medals now, but the reward is diamonds, so the chests must keep their order.
  Cache::player->increaseMedals(4);
  access.addRewards({New<Reward>("diamond", 5)});
  // Back to no medals, which makes the next reward the first medal; that one does not reorder
  // either.
  Cache::player->increaseMedals(-4);
  access.addRewards({New<Reward>("medal", 1)});
  EXPECT_THAT(IdsOf(*Cache::myMedalChests), ElementsAre("later", "sooner"));

  // The second medal finally sorts the chest with the shorter wait to the front.
  access.addRewards({New<Reward>("medal", 1)});
  EXPECT_THAT(IdsOf(*Cache::myMedalChests), ElementsAre("sooner", "later"));
}

TEST_F(DomainAccess, HandsANewBeltToEveryCharacterAndForgetsTheOpponents) {
  // The prefix of the id picks the group: b_ finds the boss, n_ the normal opponent, and s_ has
  // none loaded.
  EXPECT_EQ(access.getAi("b_1", "white", "lvl1")->getId(), "chief");
  EXPECT_EQ(access.getAi("n_1", "white", "lvl1")->getId(), "pupil");
  EXPECT_FALSE(access.getAi("s_1", "white", "lvl1"));

  access.addItem(ItemReward("belt", "bl_13"));

  EXPECT_TRUE(Cache::myBelts->getLast() == Cache::allBelts->getFirst());
  EXPECT_EQ(Cache::myCharacters->getFirst()->getSkins().back()->getId(), "bl_13");
  // The belt bl_13 is orange, the belt this preset was waiting for.
  EXPECT_FALSE(Cache::myPresets->get(1)->isLocked());
  // The same call found pupil above; the new belt has emptied the opponents.
  EXPECT_FALSE(access.getAi("n_1", "white", "lvl1"));
}

TEST_F(DomainAccess, SkipsUnknownRewardsAndGoesOn) {
  // Has an owned slot but no catalogue entry, whereas ab_99 has neither; both must be refused.
  Cache::myAbilities->add(MakeSlot("ab_61", 0));
  const auto owned = [] {
    return Cache::myAbilities->getJson() + Cache::myCharacters->getJson() + Cache::mySkins->getJson() +
           Cache::myBelts->getJson() + Cache::myAis->ToJson().Dump();
  };
  // Taken after the extra slot is added, so the later comparison shows only what the rewards
  // changed.
  const std::string before = owned();
  const LoggedErrors errors;

  access.addRewards({ItemReward("ability", "ab_99"), ItemReward("ability", "ab_61"), ItemReward("character", "ch_99"),
                     ItemReward("skin", "sk_99"), ItemReward("belt", "bl_99"), ItemReward("elixir", "el_99"),
                     New<Reward>("diamond", 5)});

  // One message for each of the six unknown rewards. The diamonds come last in the list, so their
  // arrival shows that the loop went on.
  EXPECT_EQ(errors.Messages().size(), 6);
  EXPECT_EQ(owned(), before);
  EXPECT_EQ(Cache::player->getDiamond(), 40);
}

TEST_F(DomainAccess, FindsTheItemOfARewardAndTellsWhetherItIsOwned) {
  // For moves the reward's type decides ownership, not the copies held: the card reward for ab_33
  // counts as owned although its slot is empty, and the base reward for ab_11 does not although a
  // copy exists. The id of a move resolves to its copy 0.
  const std::tuple<Ref<Reward>, const char*, bool> cases[] = {
      {ItemReward("abilitycard", "ab_33"), "ab_33-0", true},
      {ItemReward("abilitybase", "ab_11"), "ab_11-0", false},
      {ItemReward("skin", "sk_31"), "sk_31", true},
      {ItemReward("skin", "sk_41"), "sk_41", false},
      {ItemReward("character", "ch_41"), "ch_41", false},
      {ItemReward("elixir", "el_1"), "el_1", true},
      {New<Reward>("gold"), "gold", true},
  };
  for (const auto& [reward, id, owned] : cases) {
    EXPECT_EQ(access.findItem(reward)->getId(), id);
    EXPECT_EQ(reward->isOwned(), owned) << id;
  }
  // Gold has an item to show, but spark has none, so the result is empty.
  EXPECT_FALSE(access.findItem(New<Reward>("spark", 1)));
}

TEST_F(DomainAccess, MarksTheRankListsThatItHas) {
  Cache::playersRankInCountry = New<Ranks>();
  // Cleared first, so the true below must come from SetShouldSortRanks.
  Cache::playersRankInCountry->shouldSort = false;

  access.SetShouldSortRanks();

  EXPECT_TRUE(access.GetRanks(RanksCategory::IN_COUNTRY, RanksType::ALL_TIME)->shouldSort);
}

TEST_F(DomainAccess, PreviewsChestsKindByKindFromTheRarest) {
  access.populateShopChestsPreview();

  // Moves come first, then characters, then skins, and within a kind the epic item leads. The epic
  // move is listed twice.
  EXPECT_THAT(IdsOf(*Cache::shopChestPreview),
              ElementsAre("ab_33-0", "ab_33-0", "ab_11-0", "ch_41", "ch_31", "sk_41", "sk_31"));
}

TEST(PlayerInit, LeavesTheMissingPartsAbsent) {
  // The upper-case key is still matched and the unknown one is ignored. An empty part counts as
  // present, unlike one that is left out.
  const auto bundle = Read<PlayerInit>(R"({"MYSKINS": {"collection": []}, "allAbilities": [], "extra": 1})");

  EXPECT_TRUE(bundle->getMySkins());
  EXPECT_TRUE(bundle->getAllAbilities());
  EXPECT_FALSE(bundle->getAllSkins());
  EXPECT_FALSE(bundle->getLanguages());
  EXPECT_THROW(Read<PlayerInit>(R"({"allCharacters": [null]})"), JsonError);
}

}  // namespace
