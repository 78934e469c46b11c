/*
 * Checks chests and the collections that hold, queue and sort them. Most models are read from
 * short JSON records, so a test also shows what a missing field leads to. Countdown tests set the
 * clock themselves before they read the time left, and the order of those two steps decides the
 * result.
 */
#include <gmock/gmock.h>

#include "chests/model/cooldown_chests.h"
#include "chests/model/my_chests.h"
#include "domain/constants/animation_names.h"
#include "domain/model/exceptions.h"
#include "support/records/reading.h"

namespace {

// Joins the ids in order, so that a whole ordering can be compared as one short string.
std::string Ids(const auto& collection) {
  std::string ids;
  for (const auto& element : *collection) ids += element->getId();
  return ids;
}

TEST(Chest, PadsShortRewardsAndRefusesRowsOutsideThem) {
  // Two rewards are given for a size of 3, so slot 2 is filled with nothing and the valid rows are
  // 0 to 2.
  const auto chest = Read<Chest>(R"({"rewardsSize": 3, "rewards": [null, {"type": "spark"}]})");

  EXPECT_FALSE(chest->getSlot(2));
  EXPECT_THROW(chest->getSlot(-1), NotSupportedTypeException);
  EXPECT_THROW(chest->gotItem(3), NotSupportedTypeException);
  EXPECT_TRUE(chest->collectedOthers(1));
  // Row 9 excludes nothing, so the spark still waiting in row 1 counts. Excluding row 1 itself, or
  // taking its item, leaves nothing to collect.
  EXPECT_FALSE(chest->collectedOthers(9));
  EXPECT_TRUE(chest->gotItem(1).collectedOthers(9));
}

TEST(Chest, RefusesAbsurdSizesAndTimes) {
  EXPECT_THROW(Read<Chest>(R"({"rewardsSize": 2000000000})"), SizeNotValidException);
  EXPECT_THROW(Read<Chest>(R"({"rewardsSize": -1})"), SizeNotValidException);
  EXPECT_THROW(Read<Chest>(R"({"timeStarted": 9223372036854775807})"), JsonError);
}

TEST(Chest, OpensOverTime) {
  // A time above the 32-bit range, so a narrower type anywhere in the countdown would show.
  SetClock(5'000'000'000);
  const auto chest = Read<Chest>(R"({"duration": 100})");
  // A chest that has not been started keeps its full duration, whatever the clock says.
  EXPECT_EQ(chest->getTimeLeft(), 100);

  chest->startChestChanneling();
  SetClock(5'000'000'030);
  EXPECT_EQ(chest->getTimeLeft(), 70);
  EXPECT_EQ(chest->getChestState(), "Slot_Button_Open_Now");

  EXPECT_TRUE(chest->reduceTime(70).isFinished());
  EXPECT_EQ(chest->getTimeLeft(), 0);
  EXPECT_EQ(chest->getChestState(), "Slot_Button_Open");
}

TEST(Chest, PricesAndQueuesFollowItsType) {
  // With a suffix, gold_a_b keeps gold's keys and queue but not its price in diamonds.
  const std::tuple<const char*, int, int, const char*> cases[] = {{"wood_1", 10, 1, "0"},    {"gold", 20, 2, "1"},
                                                                  {"gold_a_b", 10, 2, "1"},  {"final", 10, 1, "1"},
                                                                  {"legendary", 40, 4, "3"}, {"samurai", 10, 1, ""}};
  for (const auto& [type, diamonds, keys, queue] : cases) {
    EXPECT_EQ(Chest(type).returnUnlockAmount(), diamonds) << type;
    EXPECT_EQ(Chest(type).returnUnlockAmountKey(), keys) << type;
    EXPECT_EQ(MyChests::getSlot(type), queue) << type;
  }
  EXPECT_EQ(AnimationNames::GET_OPEN_SHAKE(New<Chest>("final")), "04_open_shake_gold");
}

TEST(MyChests, QueueTheFourSlotTypes) {
  MyChests chests("mine");
  chests.addChest(New<Chest>("wood"));
  // The wood chest does not count as queued and takes no place. The gold one then takes the place
  // between -387 and 131.
  EXPECT_TRUE(chests.isEmpty());

  chests.addChest(New<Chest>("gold"));
  EXPECT_THAT(chests.getFreeSlotPositions(), testing::ElementsAre(-387, 131, 392));
  EXPECT_TRUE(chests.removeChest("1"));
  EXPECT_FALSE(chests.removeChest("1"));
  EXPECT_FALSE(chests.removeChest("9"));
}

TEST(FreeChests, SortStablyAndCoolDownAfterARestart) {
  SetClock(1000);
  const auto chests = Read<FreeChests>(R"({"collection": [
      {"id": "a", "duration": 1030}, {"id": "b", "duration": 60, "rewardsSize": 1, "rewards": [{}]},
      {"id": "c", "duration": 1030}, {"id": "d", "type": "wood"}]})");

  // At 1000, a and c have 30 left while b and d have run out. Ties keep their order here, and the
  // other direction is the exact reverse, ties included.
  EXPECT_EQ(Ids(Ref(chests->sortByTimeLeft(false))), "bdac");
  EXPECT_EQ(Ids(Ref(chests->sortByTimeLeft(true))), "cadb");
  EXPECT_EQ(chests->getCountOfAvaiable(), 1);

  chests->find("b")->restartFreeChest("", {nullptr});
  EXPECT_FALSE(chests->find("b")->getSlot(0));
  EXPECT_EQ(chests->find("b")->getTimeLeft(), 60);
}

TEST(MedalChests, PutOpenedOnesFirstInsteadOfSorting) {
  const auto chests = Read<MedalChests>(R"({"collection": [
      {"id": "a", "timeLeft": 9}, {"id": "b", "opened": true}, {"id": "c"}, {"id": "d", "opened": true}]})");

  // Each opened chest goes to the very front, so the later d precedes b. The others keep their
  // order despite a's time left.
  EXPECT_EQ(Ids(Ref(chests->sortByTimeLeft(false))), "dbac");
}

TEST(ChestMedal, FillsWithTimeAndThenWithMedals) {
  const auto chest = Read<ChestMedal>(R"({"duration": 3600, "medalBorder": 10})");

  SetClock(3000);
  EXPECT_EQ(chest->getFillAmount(5), 0);
  // 3000 of 3600 seconds gives 0.833. Until the cooldown is over, medals neither fill the bar nor
  // open the chest.
  EXPECT_NEAR(chest->getFillAmount(ChestMedal::kCooldownFill), 0.833, 0.001);
  EXPECT_FALSE(chest->canGetMedalChest(10));

  SetClock(3600);
  EXPECT_NEAR(chest->getFillAmount(5), 0.671, 0.001);
  EXPECT_FALSE(chest->canGetMedalChest(9));
  EXPECT_TRUE(chest->canGetMedalChest(10));
}

}  // namespace
