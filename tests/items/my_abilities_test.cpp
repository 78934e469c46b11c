/*
 * Checks how owned moves are counted, walked and matched with the catalogue. Owned() gives most
 * tests the same four slots, two of them empty, so the expected places follow from its counts. A
 * copy's id is its move's id and its row, and places in the swap box run through all copies, slot
 * after slot.
 */
#include <gmock/gmock.h>

#include "domain/domain_cache.h"
#include "items/model/abilities.h"
#include "support/records/cards.h"

namespace {

using testing::ElementsAre;

// Five copies in all, 2 + 0 + 3 + 0, and 50 cards on "ab_11". Changing a count shifts the places
// expected below.
Ref<MyAbilities> Owned() {
  return New<MyAbilities>(
      MyAbilities::List{MakeSlot("ab_11", 2, 50), MakeSlot("ab_12", 0), MakeSlot("ab_13", 3), MakeSlot("ab_21", 0)});
}

TEST(MyAbilities, AreBrowsedRoundAndRound) {
  const auto owned = Owned();
  const auto copies = owned->getAllCopies();
  ASSERT_EQ(copies.size(), 5);
  for (std::size_t i = 0; i < copies.size(); ++i) {
    // The remainder closes the ring: after the last copy, at 4, comes the one at 0. Empty slots
    // have no part in it.
    const auto& next = copies[(i + 1) % copies.size()];
    EXPECT_EQ(owned->getNextAbility(copies[i])->getId(), next->getId());
    EXPECT_EQ(owned->getPreviousAbility(next)->getId(), copies[i]->getId());
  }

  // With one copy the ring leads back to the copy itself, past the empty slot before it.
  const MyAbilities single(MyAbilities::List{MakeSlot("ab_11", 0), MakeSlot("ab_12", 1)});
  const auto only = single.findAbility("ab_12", "0");
  EXPECT_TRUE(single.getNextAbility(only) == only);
  EXPECT_TRUE(single.getPreviousAbility(only) == only);
}

TEST(MyAbilities, KnowTheirPlacesInTheSwapBox) {
  const auto owned = Owned();
  EXPECT_EQ(owned->addAbility(MakeAbility("ab_11"))->getId(), "ab_11-2");

  // The added copy makes three of "ab_11", at places 0 to 2, so the newest is at 2 and "ab_13"
  // follows at 3 to 5. An unknown move gets 6, the place behind all copies.
  EXPECT_EQ(owned->getIndexAtSwapableOfNewAbility("ab_11"), 2);
  EXPECT_EQ(owned->getIndexAtSwapableOfNewAbility("ab_99"), 6);
  EXPECT_THAT(owned->getIndexAtSwapableAbilities(owned->find("ab_13")), ElementsAre(3, 4, 5));
  EXPECT_THAT(owned->getIndexAtSwapableAbilities(MakeSlot("ab_99", 1)), ElementsAre());
}

TEST(MyAbilities, TellWhetherAnEquippedMoveCanBeUpgraded) {
  const auto owned = Owned();
  MDomainCache::player = MakePlayer();
  MDomainCache::player->calculateActiveAbilities(owned);

  EXPECT_TRUE(owned->hasForEnchant("fire", 201, 0, 0, 0, 0));
  EXPECT_FALSE(owned->hasForEnchant("water", 201, 201, 0, 0, 0));
  // The 201 that suffices for "fire" above does not serve "no", which needs the second amount in
  // the next line.
  EXPECT_FALSE(owned->hasForEnchant("no", 201, 0, 0, 0, 0));
  EXPECT_TRUE(owned->hasForEnchant("no", 0, 202, 0, 0, 0));
  EXPECT_TRUE(owned->hasForEnchant("earth", 0, 0, 0, 5, 5));

  // Once every copy has an element, no amount makes another element possible.
  for (const auto& copy : owned->getAllCopies()) copy->enchant("wind");
  EXPECT_FALSE(owned->hasForEnchant("fire", 9999, 0, 0, 0, 0));
}

TEST(AbilitySlot, GivesACopyForCardsThatItsCopiesCannotUse) {
  EXPECT_FALSE(MakeSlot("ab_11", 2, 30)->shouldGiveNew(2));
  EXPECT_TRUE(MakeSlot("ab_11", 2, 30)->shouldGiveNew(3));
  // Neither an empty slot nor one with three copies gives a new one, however many cards it has.
  EXPECT_FALSE(MakeSlot("ab_11", 0, 999)->shouldGiveNew(1));
  EXPECT_FALSE(MakeSlot("ab_11", 3, 999)->shouldGiveNew(1));
}

TEST(Abilities, FillEachRowWithLockedPlaceholders) {
  const auto owned = Owned();
  Abilities catalogue(Abilities::List{MakeAbility("ab_12"), MakeAbility("ab_11")});

  // One row per catalogue move, in the catalogue's order; "ab_13" and "ab_21" are owned but not in
  // this catalogue, so they get none.
  const auto sets = catalogue.createCBSets(4, 2, owned);

  EXPECT_THAT(IdsOf(sets), ElementsAre("Move ab_12", "Move ab_11"));
  EXPECT_EQ(sets[0]->getUnlockedNumber(), 0);
  const auto& row = *sets[1];
  EXPECT_THAT(IdsOf(row), ElementsAre("ab_11-0", "ab_11-1", "ab_11-2"));
  EXPECT_EQ(row.getCountOf(), "2/3");
  EXPECT_EQ(row.getCards(), 50);
  // The row holds the owned copy itself, not a duplicate; only the third place is a locked
  // placeholder.
  EXPECT_TRUE(row.get(1) == owned->findAbility("ab_11-1"));
  EXPECT_TRUE(row.get(2)->isLocked());
  const auto placeOf = [](const auto& card) {
    return std::tuple(card->getModelBeltIndex(), card->getBeltIndex(), card->getPoolIndex());
  };
  for (const auto& card : row) EXPECT_EQ(placeOf(card), std::tuple(4, 2, 1));
  // The owned slot is marked too, with the two arguments and the move's position in the catalogue,
  // so createCBSets changes what it is given.
  EXPECT_EQ(placeOf(owned->find("ab_11")), std::tuple(4, 2, 1));
}

}  // namespace
