/*
 * Checks the values an item card derives from its element coefficients, bonuses, level and rarity.
 * Most tests build the same gloves with a few JSON fields changed, so a different result comes
 * from those fields.
 */
#include <gmock/gmock.h>

#include "support/records/cards.h"

namespace {

using testing::ElementsAre;
using testing::FloatEq;

Ref<Skin> Gloves(std::string_view changes) { return MakeSkin("sk_31", "gloves", changes); }

TEST(ItemCard, LooksLikeItsElements) {
  // A bonus is ten times the coefficient's distance from 1, cut to a whole number: 1.25 gives 2
  // and 0.5 gives -5. Bonuses do not follow the order of the glyphs: with wind 2 and water 3 the
  // glyphs start with water, the bonuses with wind.
  const struct {
    const char* coefs;
    const char* element;
    const char* border;
    const char* glyphs;
    std::vector<int> bonuses;
  } cases[] = {
      {R"({"fireCoef": 1.25})", "fire", "Red", ">", {2}},
      {R"({"waterCoef": 2})", "water", "Blue", "<", {10}},
      {R"({"windCoef": 0.5})", "fire", "Green", "]", {-5}},
      {R"({"windCoef": 2, "waterCoef": 3})", "cyan", "Cyan", "<]", {10, 20}},
      {R"({"fireCoef": 2, "windCoef": 3})", "yellow", "Yellow", ">]", {10, 20}},
      {R"({"fireCoef": 2, "waterCoef": 3})", "purple", "Purple", "><", {10, 20}},
      {R"({"fireCoef": 2, "windCoef": 3, "waterCoef": 4})", "fire", "Cyan", ">]<", {20, 30, 10}},
      {R"({"windCoef": 2, "fireCoef": -1})", "wind", "Gray", "n/a", {}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.coefs);
    const auto card = Gloves(expected.coefs);
    EXPECT_EQ(card->getElement(), expected.element);
    EXPECT_EQ(card->getBorderIcon(), expected.border);
    EXPECT_EQ(card->getCostIcon(), expected.glyphs);
    EXPECT_EQ(card->getBonusValue(), expected.bonuses);
  }
  EXPECT_THAT(Gloves(R"({"fireCoef": 2})")->getBonusFill(), ElementsAre(FloatEq(0.7f)));
}

TEST(ItemCard, SharesItsBonusUnlessOneElementDominates) {
  // Equal coefficients halve the bonus of 10, fire at 4 against 2 keeps all of it, and without a
  // fire coefficient nothing is left.
  EXPECT_EQ(Gloves(R"({"fireAdd": 10, "fireCoef": 2, "windCoef": 2})")->getFireAddFinal(), 5);
  EXPECT_EQ(Gloves(R"({"fireAdd": 10, "fireCoef": 4, "windCoef": 2})")->getFireAddFinal(), 10);
  EXPECT_EQ(Gloves(R"({"fireAdd": 10, "windCoef": 2})")->getFireAddFinal(), 0);
}

TEST(ItemCard, WeighsItsStatsByItsKind) {
  const char* fiery = R"({"fireCoef": 2, "fireAdd": 1})";
  // The same coefficients count double for a kimono and four times for a character.
  EXPECT_EQ(Gloves(fiery)->getCurrentStat("fire"), 50);
  EXPECT_EQ(MakeSkin("sk_33", "kimono", fiery)->getCurrentStat("fire"), 100);
  EXPECT_EQ(MakeCharacter("ch_31", fiery)->getCurrentStat("fire"), 200);
}

TEST(ItemCard, UpgradesUntilItsMaximum) {
  const auto card = Gloves(R"({"fireCoef": 1, "currentCards": 20})");
  EXPECT_EQ(card->getEnchantCostFull(), "201>");

  // More calls than the card has levels left: it stops at level 4, and 16 of its 20 cards are
  // spent.
  for (int i = 0; i < 5; ++i) card->enchant();

  EXPECT_EQ(card->getLevel(), 4);
  EXPECT_EQ(card->getCurrentCards(), 4);
  EXPECT_EQ(card->getNextLevelCards(), 10);
  EXPECT_EQ(card->getFireAdd(), 6);
  EXPECT_EQ(card->getWindAdd(), 0);
  EXPECT_TRUE(card->cantUpgradeFurther());
  EXPECT_EQ(card->getStatFill("fire"), 0.712f);
}

TEST(ItemCard, CannotBeUpgradedAsAStarterOrWithoutATable) {
  const auto starter = MakeSkin("sk_21", "gloves");
  EXPECT_TRUE(starter->cantUpgradeFurther());
  EXPECT_EQ(starter->getEnchantCost(), 0);

  const auto tableless = Gloves(R"({"enchantment": null})");
  EXPECT_TRUE(tableless->cantUpgradeFurther());
  // Without a table there is no maximum to measure against, and the fill is 0.
  EXPECT_EQ(tableless->getStatFill("fire"), 0);
}

TEST(ItemCard, KeepsItsRarityWhenWrittenAndReadBack) {
  const auto readBack = FromJson<Ref<Skin>>(Gloves(R"({"rareness": "EPIC"})")->ToJson());

  EXPECT_TRUE(readBack->isEpic());
  // A rarity given as the number 4 is accepted and read as common.
  EXPECT_TRUE(Gloves(R"({"rareness": 4})")->isCommon());
}

TEST(ItemCard, IsCopiedWithoutItsBadgesOrLock) {
  const auto card = Gloves(R"({"rareness": "EPIC", "lvl": 3, "bindedTo": "ch_31"})");
  card->setLocked(true).setIsNew(true);

  const auto copy = New<Skin>(*card);

  // The JSON matches although only the original is locked and new, so neither flag is written to
  // it.
  EXPECT_EQ(copy->getJson(), card->getJson());
  EXPECT_FALSE(copy->isLocked());
  EXPECT_FALSE(copy->getIsNew());
}

}  // namespace
