/*
 * Checks single rewards, the lists that total them, the random prizes that describe their odds,
 * and the daily track. Rewards are made either by constructors, which refuse unsuitable types, or
 * from JSON, which accepts more. The tests therefore pair ordinary values with missing, unknown or
 * extreme ones and state what is shown for each.
 */
#include <gmock/gmock.h>

#include <climits>

#include "chests/model/chest_deffinition.h"
#include "chests/model/reward_daily.h"
#include "domain/constants/constants.h"
#include "domain/model/exceptions.h"
#include "support/records/reading.h"

namespace {

TEST(Reward, ChecksTheTypesThatCodeGivesButNotTheServers) {
  EXPECT_THROW(Reward("samurai"), NotSupportedTypeException);
  // Gold is refused together with a count, while the one-argument form accepts it, as the totals
  // test below relies on.
  EXPECT_THROW(Reward("gold", 1), NotSupportedTypeException);
  EXPECT_THROW(Reward("id", "chest", "slotsfull", "icon", 1), NotSupportedTypeException);
  EXPECT_TRUE(Reward("slotsfull").isSlotsFullChest());
  EXPECT_EQ(Reward("spark", 3, true).getIcon(), "Icon_Spark");
  EXPECT_EQ(Reward("fire", 3).getIcon(), "");

  // The same type that the constructor refused is accepted from a record, and the rareness is
  // brought to one spelling.
  const auto sent = Read<Reward>(R"({"name": "chest", "type": "samurai", "rareness": "EPIC"})");
  EXPECT_EQ(sent->getRareness(), "Epic");
  EXPECT_EQ(sent->getRarityColor(), CONSTANTS::COLOR_EPIC);
  EXPECT_FALSE(sent->isCollected());
  EXPECT_EQ(sent->getCount(), 0);
  // An empty record holds nothing to collect, so it counts as collected.
  EXPECT_TRUE(Read<Reward>("{}")->isCollected());
  EXPECT_EQ(Read<Reward>(R"({"rareness": ""})")->getRareness(), "");
}

TEST(Reward, ShowsDiamondsAsTheSmallestPackThatHoldsThem) {
  // The limits are inclusive: 80 still fits the first pack and 81 needs the second. Above 14000 no
  // pack is large enough and the suffix is left out.
  const std::pair<int, const char*> cases[] = {{0, "_1"}, {80, "_1"}, {81, "_2"}, {14000, "_6"}, {14001, ""}};
  for (const auto& [count, tier] : cases) {
    EXPECT_EQ(Reward("diamond", count).getIconShop(), std::string("Shop_Reward_Diamond") + tier);
  }
  EXPECT_EQ(Reward("diamond", 1200).getDiamondName(), "Pocket of Diamonds");
  EXPECT_EQ(Reward("diamond", 100).getDiamondName(), "");
}

TEST(Reward, TakesItsCurrencyFromTheCharactersElement) {
  constexpr const char* kOpen = R"({"type": "char_valute", "icon": "?", "count": 7})";

  // A char_valute reward stays open until an element settles it. Water makes it a drop, whereas
  // earth leaves it unsettled with the icon it came with.
  const Ref<Reward> water = Read<Reward>(kOpen)->convertValute("water");
  EXPECT_TRUE(water->isWater());
  EXPECT_EQ(water->getIcon(), "Reward_Drop");
  EXPECT_EQ(water->getDisplayTitle(), "Drop");

  const Ref<Reward> unsettled = Read<Reward>(kOpen)->convertValute("earth");
  EXPECT_TRUE(unsettled->isValuteConvert());
  EXPECT_EQ(unsettled->getIcon(), "?");
}

TEST(Rewards, CombineIntoNewTotalsAndDropWhatTheyDoNotKnow) {
  // Covers the awkward inputs in one list: a null entry, a count of zero, a sum beyond INT_MAX,
  // and kinds that have no total.
  const Rewards run(RewardList{New<Reward>("gold"), New<Reward>("spark", 10), New<Reward>("drop", INT_MAX), nullptr,
                               New<Reward>("fire", 5), New<Reward>("leaf", 0), New<Reward>("drop", 1),
                               New<Reward>("medal", 1), New<Reward>("gold"), New<Reward>("diamond", 50),
                               New<Reward>("sk_31", "skin", "icon")});

  std::vector<std::pair<std::string, int>> totals;
  for (const Ref<Reward>& total : run.combineRewards()) totals.emplace_back(total->getType(), total->getCount());

  using testing::Pair;
  // Fire is added to spark, 10 + 5 = 15, and the drops stop at INT_MAX instead of wrapping round.
  // Two golds without a count make 2. Leaf stays with 0, while the diamond and the skin disappear.
  // The order is not that of the input.
  EXPECT_THAT(totals, testing::ElementsAre(Pair("medal", 1), Pair("spark", 15), Pair("leaf", 0), Pair("drop", INT_MAX),
                                           Pair("gold", 2)));
  // The list's own rewards keep their counts, because the totals are new objects.
  EXPECT_EQ(run.get(1)->getCount(), 10);
}

TEST(RandomReward, DescribesItsCardsEvenWhenRangesAreMissing) {
  struct Case {
    const char* odds;
    int count;
    const char* text;
    const char* title;
  };
  // With a single rareness the count is the middle of its range, rounded down: 2 to 5 gives 3, and
  // 1000 to 1004 gives 1002. With two, the text spans the lowest minimum to the highest maximum
  // and the count is 0. A rareness without a range shows no number.
  const Case cases[] = {
      {R"({"commonChanse": 100})", 3, "2 - 5", "Common"},
      {R"({"commonChanse": 50, "rareChanse": 50, "rare": {"min": 1, "max": 3}})", 0, "1 - 5", "Legendary"},
      {R"({"rareChanse": 100, "rare": {"min": 1000, "max": 1004}})", 1002, "1000", "Rare"},
      {R"({"epicChanse": 100})", 0, "", "Epic"},
  };
  for (const Case& each : cases) {
    const auto prize =
        Read<RandomRewardAll>(R"({"name": "item", "type": "skin", "common": {"min": 2, "max": 5}})", each.odds);
    EXPECT_EQ(prize->getCount(), each.count) << each.odds;
    EXPECT_EQ(prize->getAsSkin()->getCountText(), each.text) << each.odds;
    EXPECT_EQ(prize->getDisplayTitle(), each.title) << each.odds;
  }
}

TEST(RandomReward, DescribesCurrenciesAndElixirs) {
  const auto particles = Read<RandomRewardAll>(R"({"name": "valute", "bottomBorder": 500, "topBorder": 1500})");
  EXPECT_EQ(particles->getAsValute()->getCountText(), "500 - 1500");
  EXPECT_EQ(particles->getAsValute()->getType(0), "");
  // Only the part that reaches a thousand is shortened, so 500 stays as it is.
  EXPECT_EQ(RandomReward::ConvertThousands({"500 ", " 1500"}), "500 - 1.5k");

  // The count comes from upgradeChestCount, not from winCount. The elixir is legendary only,
  // although no odds are given.
  const auto elixir = Read<RandomRewardAll>(
      R"({"name": "item", "type": "elixir", "upgradeChestBorder": 100, "upgradeChestCount": 2, "winCount": 9})");
  EXPECT_TRUE(elixir->isOnlyRareness(Rareness::LEGENDARY));
  EXPECT_EQ(elixir->getCount(), 2);

  EXPECT_THROW(Read<RandomRewardAll>(R"({"name": "chest"})"), NotSupportedTypeException);
}

TEST(ChestDeffinitions, FindTheTableOfASlotAndBelt) {
  const auto all = Read<ChestDeffinitions>(
      R"({"collection": [{"id": "gold", "type": "gold", "slots": [{}, {"dan1": {"item": [{"name": "item"}]}}]}]})");

  EXPECT_EQ(all->getChestRewardAtSlot("gold", "dan1", 1).size(), 1);
  EXPECT_FALSE(all->getChestBeltDeffinition("gold", "dan2", 1));
  EXPECT_FALSE(all->getChestBeltDeffinition("wood", "dan1", 1));
  // An unknown belt or chest gives an empty result, but a slot index past the end throws.
  EXPECT_THROW(all->getChestBeltDeffinition("gold", "dan1", 2), NotSupportedTypeException);
  // The id is put together from the chest, the slot index and the belt.
  EXPECT_EQ(all->get(0)->overrideId().getChestSlot(1)->getChestBelt("dan1")->getId(), "gold1dan1");
}

TEST(RewardsDaily, CountDownFromTheLastLogin) {
  // The deadline is 24 hours after the claim, at 10:00 on 2 March. Hours are cut to whole ones, so
  // 23.5 reads 23h. Exactly one hour and exactly one minute are both still given in seconds. A
  // late login counts below zero, and an unreadable date gives no text.
  const std::pair<std::string, const char*> cases[] = {
      {"2026-03-01T10:30:00Z", "23h"}, {"2026-03-02T09:00:00Z", "3600s"}, {"2026-03-02T09:30:00Z", "30m"},
      {"2026-03-02T09:59:00Z", "60s"}, {"2026-03-02T10:00:05Z", "-5s"},   {"yesterday", ""}};
  for (const auto& [login, text] : cases) {
    const auto track = Read<RewardsDaily>(R"({"lastTimeClaimedReward": "2026-03-01T10:00:00Z"})",
                                          R"({"lastTimeLogged": ")" + login + "\"}");
    EXPECT_EQ(track->getNextTime(), text) << login;
  }
}

TEST(RewardsDaily, CanBeClaimedOnceAndFromTheirBelt) {
  // The first entry is already claimed, the second asks for the green belt and the third cannot be
  // claimed, so only the belt decides.
  const auto track = Read<RewardsDaily>(
      R"({"collection": [{"canClaim": true, "claimed": true}, {"canClaim": true, "beltCondition": "green"}, {}]})");

  EXPECT_FALSE(track->canClaimAtLeastOne("red"));
  EXPECT_TRUE(track->canClaimAtLeastOne("green"));
}

TEST(RewardDaily, WithoutAPrizeShowsNothing) {
  // Three ways to have no prize: no random reward, an empty one, and one with odds but no entries
  // to apply them to.
  for (const char* text :
       {"{}", R"({"randomReward": {}})", R"({"randomReward": {"percents": [9], "collection": []}})"}) {
    const auto day = Read<RewardDaily>(text);
    EXPECT_EQ(day->getCount(), 0) << text;
    EXPECT_EQ(day->getIcon() + day->getDisplayTitle() + day->getDisplaySubtitle(), "") << text;
  }
}

}  // namespace
