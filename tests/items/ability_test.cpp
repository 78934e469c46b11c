/*
 * Checks the rules of ability cards and of the enchantment table behind them: costs, stats,
 * refunds, conversion, copying, scoring and stun. MakeAbility builds a card from an id and an
 * optional piece of JSON, so a test names just the fields it depends on. Methods such as enchant
 * change the card, and calculateOther works out the derived values from its record. Two tests put
 * their own abilities or player into the shared MDomainCache, because the card looks there for
 * what is owned.
 */
#include <gmock/gmock.h>

#include "chests/model/reward.h"
#include "domain/domain_cache.h"
#include "domain/model/exceptions.h"
#include "support/records/cards.h"

namespace {

using testing::ElementsAre;

TEST(Enchantment, GivesNothingOutsideItsLevels) {
  const Enchantment table;
  EXPECT_EQ(table.getMaxLvl(), 13);
  // Level 12 is the last with a price, since 13 is the maximum and has no next level; the loop
  // below expects 0 there.
  EXPECT_EQ(table.getCost(12), 70000);
  // The two extremes catch index arithmetic such as level - 1, which would overflow on INT_MIN.
  for (const int level : {INT_MIN, 0, 13, INT_MAX}) {
    EXPECT_EQ(table.getCost(level), 0);
    EXPECT_EQ(table.getEnchantmentValue(level, "wind"), 0);
  }
  // The range has to be cut to the table's levels before summing: an int counter running up to and
  // including INT_MAX would overflow.
  EXPECT_EQ(table.sumOfValues("fire", INT_MIN, INT_MAX), 78);
}

TEST(Enchantment, IsEmptyWithoutItsFirstColumnAndRefusedWithAShortOne) {
  // A null first column means a table without levels, which is allowed, while a column of the
  // wrong length is an error.
  const auto empty = ReadWith<Enchantment>(SmallTable(), R"({"cardsLimit": null})");
  EXPECT_FALSE(empty->isEnchantable());
  EXPECT_EQ(empty->getMaxLvl(), 0);

  // The wind column has two values where three are needed, and the exception's message is the
  // expected size.
  EXPECT_THAT([] { ReadWith<Enchantment>(SmallTable(), R"({"wind": [1, 2]})"); },
              testing::ThrowsMessage<SizeNotValidException>("3"));
}

TEST(Ability, RefundsHalfOfItsUpgradesWhenDisenchanted) {
  const auto card = MakeAbility("ab_11");
  // Nothing has been spent on a fresh card, so the refund is an empty reference.
  EXPECT_FALSE(card->disenchant());

  card->enchant("fire");
  card->enchant("fire");
  card->calculateOther();
  EXPECT_EQ(card->getIcon(), "Move_fire");
  EXPECT_EQ(card->getParticleName(), "fire_Ability 3");
  EXPECT_EQ(card->getBlockBreak(), 3);
  EXPECT_EQ(card->getCurrentStat("fire"), 40);
  EXPECT_EQ(card->getNextStat("fire"), 30);
  // The card has taken fire, so another element has no next step to offer.
  EXPECT_EQ(card->getNextStat("wind"), 0);
  EXPECT_EQ(card->getPreviousCostCards(), 6);

  const auto refund = card->disenchant();
  EXPECT_EQ(refund->getType(), "spark");
  // Being half, 300 sparks stand for about 600 paid over the two upgrades.
  EXPECT_EQ(refund->getCount(), 300);
  // Comparing the whole JSON with that of a fresh card catches any field that disenchant forgot to
  // reset.
  EXPECT_EQ(card->calculateOther().getJson(), MakeAbility("ab_11")->calculateOther().getJson());
}

TEST(Ability, ConvertsAtTheSameLevel) {
  const auto card = MakeAbility("ab_11", R"({"enchantment": "water", "enchantmentLvl": 3, "drop": 40, "leaf": 30})");

  // Taken while the card is still water, so the refund is in drops: the 40 recorded on the card,
  // in full and not halved.
  const auto refund = card->prepareToConvert();
  card->setEnchantment("wind", 601);

  EXPECT_EQ(refund->getType(), "drop");
  EXPECT_EQ(refund->getCount(), 40);
  EXPECT_EQ(card->getTimeScale(), 1.75);
  EXPECT_EQ(card->getIcon(), "Move_wind");
  // 330 fits half of the 601 just paid, rounded down to 300, plus the 30 leaves that the record
  // already held.
  EXPECT_EQ(card->getDisenchantReward()->getCount(), 330);
}

TEST(Ability, ConvertsWithNothingToRefund) {
  const auto card = MakeAbility("ab_11", R"({"enchantment": "water", "enchantmentLvl": 2})");
  // The record has a level but no drops spent, so there is no reward to hand out; the change of
  // element below still works.
  EXPECT_FALSE(card->prepareToConvert());
  card->setEnchantment("fire", 0);
  EXPECT_EQ(card->getFireEnchantmentAdd(), 1);
}

TEST(Ability, FillsItsStatBarWithItsLastUpgrade) {
  for (const char* element : {"fire", "water", "wind"}) {
    // A new card for each element, so that upgrades of one do not count towards the next.
    const auto card = MakeAbility("ab_12");
    EXPECT_LT(card->getStatFill(element), 0.2f);
    while (!card->isMaximumLevel()) card->enchant(element);
    EXPECT_FLOAT_EQ(card->getStatFill(element), 0.712f) << element;
  }
  EXPECT_EQ(MakeAbility("ab_12")->getStatFill("earth"), 0);
}

TEST(Ability, ACopyFightsWithTheValuesOfItsSourceAndAddsNoBonusTwice) {
  for (const char* element : {"wind", "fire", "water"}) {
    const auto move = MakeAbility("ab_61", fmt::format(R"({{"enchantment": "{}", "enchantmentAdd": 0.1,
        "timeScale": 1, "blockBreak": 2, "dynamicDistance": 3}})",
                                                       element));
    // The source has already been through its own derivation, so the copy must take over its
    // results and not apply factor and bonus again.
    const auto copy = New<Ability>(move, 2);

    EXPECT_EQ(copy->getId(), "ab_61-2");
    // The op strike's factor of 0.9 and the element's bonus, each once.
    EXPECT_EQ(copy->getTimeScale(), move->getTimeScale()) << element;
    EXPECT_EQ(copy->getBlockBreak(), move->getBlockBreak()) << element;
    EXPECT_EQ(copy->getDynamicDistance(), move->getDynamicDistance()) << element;
  }
  // 0.9f widened to double is about 0.89999998, which is not equal to the literal 0.9; the factor
  // is held in single precision.
  EXPECT_EQ(New<Ability>(MakeAbility("ab_61", R"({"timeScale": 1})"), 0)->getTimeScale(), double(0.9f));
  // Equality goes by the move and not by the copy: the copy numbered 1 equals its source.
  EXPECT_TRUE(New<Ability>(MakeAbility("ab_61"), 1)->Equals(MakeAbility("ab_61")));
  EXPECT_FALSE(New<Ability>(MakeAbility("ab_61"), 1)->Equals(MakeAbility("ab_11")));
}

// The pairs stand on both sides of a move's limit, which may belong to either side: ab_52 still
// scores 2 at 0.40, while ab_53 has already changed to 1 at 0.5. ab_22 is not split and scores the
// 7 of its record.
TEST(Ability, ScoresACombinationByTheMomentOfTheHit) {
  const std::tuple<const char*, float, int> cases[] = {
      {"ab_52", 0.40f, 2}, {"ab_52", 0.41f, 1}, {"ab_43", 0.31f, 1}, {"ab_43", 0.311f, 3}, {"ab_53", 0.49f, 3},
      {"ab_53", 0.5f, 1},  {"ab_32", 0.49f, 2}, {"ab_32", 0.5f, 3},  {"ab_22", 0.9f, 7},
  };
  for (const auto& [move, fraction, points] : cases) {
    EXPECT_EQ(MakeAbility(move, R"({"points": 7})")->calculateOther().getPoints(fraction), points) << move;
  }
  // With combo 1 in the record, and without calculateOther, ab_52 scores its plain 7 points
  // instead of a split.
  EXPECT_EQ(MakeAbility("ab_52", R"({"points": 7, "combo": 1})")->getPoints(0), 7);
}

TEST(Ability, IsStunnedByHowFarTheBlockIsAhead) {
  // Two levels ahead, the stun is worked out in single precision, which 0.9f and 1.4f are not.
  const std::tuple<int, int, float> cases[] = {{5, 5, 0},
                                               {1, 0, 0},
                                               {2, 1, 0.17f},
                                               {12, 11, 0.26f},
                                               {13, 12, 0},
                                               {2, 0, 0.6f},
                                               {5, 3, 0.6f + 0.1f * 3},
                                               {10, 8, 0.6f + 0.1f * 8},
                                               {12, 10, 1.6f},
                                               {13, 11, 0},
                                               {13, 10, 2},
                                               {-1, -2, 0}};
  for (const auto& [blockLvl, cardLvl, seconds] : cases) {
    const auto card = MakeAbility("ab_11", fmt::format(R"({{"enchantmentLvl": {}}})", cardLvl));
    EXPECT_EQ(card->returnStunTime(blockLvl), seconds) << blockLvl << " against " << cardLvl;
  }
}

TEST(Ability, AsTheBlockCardIsNotDerivedAndHasNoCards) {
  // An empty collection, so a search for owned cards has nothing to find.
  MDomainCache::myAbilities = New<MyAbilities>();
  const auto block = New<Ability>(3);

  EXPECT_EQ(block->calculateOther().getId(), "");
  EXPECT_EQ(block->getCost(), 600);
  EXPECT_EQ(block->getCostFirstLvl(), 0);
  EXPECT_FALSE(block->hasCards());
}

TEST(Ability, OffersTheElementsThatFitAndCanBePaid) {
  // The slots are in the order fire, wind, water, paid in sparks, leaves and drops. The first
  // upgrade costs 201, so 201 sparks are enough and 200 leaves are one short.
  MDomainCache::player = MakePlayer(R"({"spark": 201, "leaf": 200, "drop": 500})");
  EXPECT_THAT(MakeAbility("ab_11")->enchantSlots(), ElementsAre(true, false, true));
  // A card that already has an element is offered that one alone, although the sparks would pay
  // for fire.
  EXPECT_THAT(MakeAbility("ab_11", R"({"enchantment": "water"})")->enchantSlots(), ElementsAre(false, false, true));
}

TEST(Ability, IsRefusedWithoutItsItemType) { EXPECT_THROW(MakeAbility("ab_11", R"({"itemType": null})"), JsonError); }

}  // namespace
