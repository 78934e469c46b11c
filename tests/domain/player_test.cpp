/*
 * Checks the player record and the fighter base under it: balances, timers for keys and the free
 * chest, derived values, abilities and skins. Records are built from JSON snippets, then changed
 * through their own methods and read back. Time comes from the host clock, whose source SetTime
 * replaces and nothing here puts back, so a test that depends on the time sets it itself.
 */
#include <gmock/gmock.h>

#include "domain/domain_cache.h"
#include "domain/model/exceptions.h"
#include "host/core/clock.h"
#include "support/records/cards.h"

namespace {

using testing::ElementsAre;

// The number is captured by value because the source is called long after this function has
// returned.
void SetTime(std::int64_t now) {
  host::clock::SetSource([now] { return now; });
}

TEST(Player, KnowsItsBalancesByExactWords) {
  const auto player = MakePlayer(R"({"spark": 5, "drop": 1, "leaf": 130, "medals": 9})");

  EXPECT_TRUE(player->hasMoney(5, "fire"));
  EXPECT_FALSE(player->hasMoney(5.5, "spark"));
  EXPECT_FALSE(player->hasMoney(5, "Spark"));
  // The player has 9 medals, yet "medal" is no word for hasMoney, although addParticle and
  // getParticlesByType accept it below.
  EXPECT_FALSE(player->hasMoney(5, "medal"));
  EXPECT_TRUE(player->hasParticles(5, true, false, true));
  // The flags stand for spark, drop and leaf in that order, and each chosen balance must reach the
  // price. Here the single drop falls short of 5; with no flag set the answer is false even for a
  // price of 0.
  EXPECT_FALSE(player->hasParticles(5, true, true, false));
  EXPECT_FALSE(player->hasParticles(0, false, false, false));
  // The price less the balance, 100 - 130, so a surplus comes out negative. The form with flags
  // below stops at 0 instead, and a word it doesn't know gives -666.
  EXPECT_EQ(player->getMissingPrice(100, "leaf"), -30);
  EXPECT_EQ(player->getMissingPrice(100, "rock"), -666);
  EXPECT_THAT(player->getMissingPrice(100, false, true, true), ElementsAre(0, 99, 0));

  // A debit is not refused when the balance is too small: one drop less 2.9 leaves -1, a whole
  // number. Rounding the price up to 3 would have left -2.
  player->takeMoney(2.9, "water");
  player->addParticle(3, "medal");
  EXPECT_EQ(player->getDrop(), -1);
  EXPECT_EQ(player->getParticlesByType("medal"), 12);
  EXPECT_EQ(player->getMedalsForMedalChest(), 0);
}

TEST(Player, GrowsItsKeysBack) {
  SetTime(100);
  const auto player = MakePlayer();
  EXPECT_EQ(player->getKey(), 4);

  player->takeMoney(3, "key");
  EXPECT_TRUE(player->isKeyOnTimer());
  EXPECT_EQ(player->getCurrentTimeKey(), 30);

  // One key grows every 30 s, so the debit at 100 has brought keys at 130 and 160. The next is due
  // at 190, which is 15 s away.
  SetTime(175);
  EXPECT_EQ(player->refreshKeys().getParticlesByType("key"), 4);
  EXPECT_EQ(player->getCurrentTimeKey(), 15);

  SetTime(1000);
  EXPECT_EQ(player->refreshKeys().getParticlesByType("key"), 5);
  EXPECT_FALSE(player->isKeyOnTimer());

  // Adding stops at the full bar of five, however many keys are given, and a full bar has no
  // timer.
  player->takeMoney(2, "key").addParticle(10, "keys");
  EXPECT_EQ(player->getParticlesByType("key"), 5);
  EXPECT_FALSE(player->isKeyOnTimer());
}

// As the server does, the keys that are due are counted first, and the spent one's timer starts at the debit.
TEST(Player, CountsTheKeysThatHaveGrownBeforeItSpendsOne) {
  SetTime(100);
  const auto player = MakePlayer();
  player->takeMoney(1, "key");
  SetTime(140);
  player->takeMoney(1, "key");
  // The key spent at 100 is back by 130, so the bar is full at 140 and the second debit leaves
  // four. Had the timer run on from 100, it would show 20 here instead of 30.
  EXPECT_EQ(player->getParticlesByType("key"), 4);
  EXPECT_EQ(player->getCurrentTimeKey(), 30) << "the full bar's timer starts again now";
}

TEST(Player, TakesTheFreeChestByAsking) {
  const auto player = MakePlayer(R"({"lastFreeChestTime": 1000})");
  // The wait is 7200 s from 1000, and must be exceeded: at exactly 8200 the chest is still closed.
  SetTime(8200);
  EXPECT_FALSE(player->isFreeChestSlot());
  SetTime(8201);
  EXPECT_TRUE(player->isFreeChestSlot());
  // The query changes the player: the call that answers true also takes the chest and restarts the
  // wait from 8201, so it must not be repeated just to look.
  EXPECT_FALSE(player->isFreeChestSlot());
  EXPECT_EQ(player->getFreeChestTimeLeft(), 7200);
}

TEST(Player, KeepsTheServersDerivedValuesUntilItCalculates) {
  const auto player = MakePlayer(R"({"medals": 30, "beltBottomBorder": 20, "beltTopBorder": 61, "belt": "orange",
                                     "lvl": 9, "name": "Željko Željković", "countryName": "Bosnia and Herzegovina"})");
  EXPECT_EQ(player->getLvl(), 9);

  player->calculateOther();

  EXPECT_EQ(player->getLvl(), 3);
  // Medals above the lower border over the width of the belt: (30 - 20) / (61 - 20).
  EXPECT_EQ(player->getNumberOfProgression(), 10.0 / 41);
  // Cut after 11 characters, not bytes: each "Ž" takes two bytes in UTF-8, and a cut by bytes
  // would come earlier or split a letter. The country is cut after 14.
  EXPECT_EQ(player->getPreviewName(), "Željko Želj...");
  EXPECT_EQ(player->getPreviewCountryName(), "Bosnia and Her...");
  EXPECT_EQ(player->getFlag(), "Bosnia-and-Herzegovina");
}

TEST(Player, FindsABlockCostAtEveryLevel) {
  for (const auto& [level, cost] : {std::pair{0, 200}, {1, 200}, {2, 400}, {13, 8800}}) {
    // The doubled braces are fmt's escape for single ones, so level 2 gives {"blockLvl": 2}.
    EXPECT_EQ(MakePlayer(fmt::format(R"({{"blockLvl": {}}})", level))->getBlockCost(), cost) << level;
  }
}

TEST(Player, AddsUpItsCharacterAndTheAbilitiesThatItOwns) {
  const auto player = MakePlayer();
  player->equipCharacter(MakeCharacter("ch_32", R"({"fireCoef": 1, "windCoef": 2, "waterCoef": 2})"));
  // The number is how many abilities the slot holds. "ab_12" has none, so it gives nothing to
  // equip, and the list is filled up to four with empty entries.
  player->calculateActiveAbilities(New<MyAbilities>(MyAbilities::List{MakeSlot("ab_11", 1), MakeSlot("ab_12", 0)}));
  ASSERT_THAT(IdsOf(player->getAbilities()), ElementsAre("ab_11-0", "", "", ""));

  player->enchantActiveAbility("ab_11-0", "fire");

  EXPECT_EQ(player->activeEnchanted(), 1);
  EXPECT_EQ(player->getFinalValue("fire"), 33 + 4);
  EXPECT_EQ(player->getFinalValue("wind"), 44 + 6);
  EXPECT_EQ(player->getFinalValue("water"), 44);
  EXPECT_EQ(player->getFinalValue("earth"), 12);
  EXPECT_EQ(player->getFinalBonus("fire"), 50 + 20);
  EXPECT_EQ(player->getFinalBonus("wind"), 100 + 50);
  EXPECT_EQ(player->getFinalBonus("earth"), 87);
}

TEST(Player, SwapsAnAbilityWhollyOrNotAtAll) {
  const auto player = MakePlayer();
  const auto kick = MakeSlot("ab_21", 3)->getLast();
  // Without its four ability places set, the player refuses the swap. The check after it makes
  // sure that the list of active ids was not changed before the throw.
  EXPECT_ANY_THROW(player->swapAbility(kick, 1));
  EXPECT_FALSE(player->hasActiveAbility("ab_21"));

  player->setAbilities(FighterBase::AbilityList(4));
  EXPECT_ANY_THROW(player->swapAbility(kick, "one"));
  // The place may come as text and counts from zero, so "1" is the second entry. Text that is no
  // number throws.
  player->swapAbility(kick, "1");

  EXPECT_TRUE(player->hasActiveAbility("ab_21"));
  EXPECT_TRUE(player->hasActiveAbility(kick));
  EXPECT_FALSE(player->hasActiveAbility("ab_13"));
  EXPECT_EQ(player->getActiveAbilities()[1], "ab_21-2");
}

// Plain int arithmetic would wrap here: one more spark would turn the balance negative, and the
// lowest medal count less the border of 5 would turn positive. The equal borders also make the
// width that progress is divided by zero.
TEST(Player, DoesNotOverflowOnExtremeNumbers) {
  const auto player = MakePlayer(R"({"blockLvl": 2147483647, "spark": 2147483647, "medals": -2147483648,
                                     "beltBottomBorder": 5, "beltTopBorder": 5})");
  player->calculateOther().addParticle(1, "spark");

  EXPECT_GT(player->getSpark(), 0);
  EXPECT_GT(player->getFinalBonus("earth"), 0);
  EXPECT_LT(player->getMedalsInNewLvl(), 0);
}

TEST(FighterBase, WeighsTheCharacterAboveItsKimonoAndThatAboveTheRest) {
  // The fighter looks its skins up in this shared cache, so it has to be filled before the fighter
  // is built. Of the four active ids only "sk_31" and "sk_33" are in it; the others are passed
  // over without an error.
  MDomainCache::mySkins = New<Skins>(Skins::List{MakeSkin("sk_31", "gloves", R"({"fireCoef": 1, "windCoef": 2})"),
                                                 MakeSkin("sk_33", "kimono", R"({"fireCoef": 1, "waterCoef": 2})")});
  const auto character =
      MakeCharacter("ch_31", R"({"fireCoef": 2, "fireAdd": 0.5, "activeSkins": ["sk_31", "sk_99", "sk_33", "bl_11"]})");

  FighterBase fighter("preview", std::nullopt, character);

  EXPECT_EQ(fighter.getFireBonus(), 2.875);
  EXPECT_EQ(fighter.getWindBonus(), 1.0625);
  EXPECT_EQ(fighter.getWaterBonus(), 1.025);
}

TEST(FighterBase, NeedsFourAbilitiesAndFourSkins) {
  const FighterBase::AbilityList four(4);
  EXPECT_NO_THROW(FighterBase("a", four, MakeCharacter("ch_31"), 1));
  // The number of abilities is checked even when there is no character. Passing nullopt for the
  // list, as the test above does, skips that check.
  EXPECT_THROW(FighterBase("a", FighterBase::AbilityList(3), nullptr), SizeNotValidException);
  EXPECT_THROW(FighterBase("a", four, MakeCharacter("ch_31", R"({"activeSkins": []})")), SizeNotValidException);
  // With the last argument given it is the character's "skins" that must number four; without it,
  // the "activeSkins".
  EXPECT_THROW(FighterBase("a", four, MakeCharacter("ch_31", R"({"skins": []})"), 1), SizeNotValidException);
}

}  // namespace
