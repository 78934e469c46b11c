#include <regex>

#include "catalog/words.h"
#include "standin_test.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Chests : public StandinTest {
 protected:
  // The answer comes back whole, so a test can match it as a confirmation or as a refusal. The
  // price is not sent: the server works it out from the chest at the front of the slot.
  Json Unlock(const std::string& slot, bool withKeys) const {
    return Act(withKeys ? "chest/unlockkey" : "chest/unlockdiamond", {{"slotId", slot}});
  }
  // Rows count from 0. `kind` picks the route, and for "chestfree" and "chestmedal" the slot is
  // the chest's own id, such as "1_free", not the number of a queue.
  Json Take(const std::string& slot, int row, const std::string& kind = "chest") const {
    return Act(kind + "/getitem", {{"slotId", slot}, {"slotRow", row}});
  }
  Json Claim(const std::string& day) const { return Act("dailyreward/use", {{"itemId", day}}); }
  Json Redeem(const std::string& type) const { return Act("shop/redeemchest", {{"chestType", type}}); }
  Json FreeChest() const { return Items(My("chestfree")).at(0); }
  Json MedalChest() const { return Items(My("chestmedal")).at(0); }
  // A move's record lists its copies as items and keeps a separate number of cards, so a prize can
  // be checked against either one.
  int Copies(const std::string& move) const { return Items(WithId(Items(My("ability")), move)).size(); }
  int Cards(const std::string& move) const { return WithId(Items(My("ability")), move)["cards"].AsInt(); }
};

TEST_F(Chests, AKeyOrDiamondsOpenTheFirstChestOfASlotAtItsTypesPrice) {
  PlayAt("blue", true);
  EXPECT_THAT(Unlock("3", true), IsRefusal("empty"));
  Act("debug/addchest", {{"chestType", "silver"}});
  Act("debug/addchest", {{"chestType", "legendary"}});
  // Read after the chests are added and before the first opening, so that the two diamond openings
  // alone explain the difference below.
  const int diamonds = Balance("diamond");

  EXPECT_THAT(Unlock("0", true), IsConfirmed());
  EXPECT_THAT(Unlock("1", true), IsConfirmed());
  // Silver and gold have taken 3 of the 5 keys, and the 2 that are left do not cover a legendary
  // chest. The refusal leaves it closed, so diamonds can still open it two lines on.
  EXPECT_THAT(Unlock("3", true), IsRefusal("Not enough keys"));
  EXPECT_THAT(Unlock("2", false), IsConfirmed());
  EXPECT_THAT(Unlock("3", false), IsConfirmed());
  // Silver 1 key, gold 2, epic 30 diamonds, legendary 40; spending from full keys starts their regeneration.
  EXPECT_EQ(Balance("key"), 5 - 1 - 2);
  EXPECT_EQ(Balance("diamond"), diamonds - 30 - 40);
  EXPECT_EQ(My("player")["currentTimeKey"], Json(30));
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(Queue(slot).front()["opened"], Json(true));
    EXPECT_EQ(Queue(slot).front()["finished"], Json(true));
  }
  // An opening touches the front of a queue alone: the second gold chest in the slot stays shut.
  EXPECT_EQ(Queue(1).at(1)["opened"], Json(false));

  // An open chest is not paid for again, and the copy of a request gets the first answer.
  EXPECT_THAT(Unlock("1", false), IsRefusal("open already"));
  EXPECT_THAT(Unlock("1", true), IsConfirmed());
  EXPECT_THAT(Unlock("5", true), IsRefusal("No slot 5"));
  EXPECT_EQ(Balance("key"), 2);
  EXPECT_EQ(Balance("diamond"), diamonds - 70);

  // A key comes back every 30 seconds. Of the 65 seconds, 60 give two keys, 2 + 2 = 4, and the
  // other 5 leave 30 - 5 = 25 until the next.
  server.Restart(65);
  EXPECT_EQ(Balance("key"), 4);
  EXPECT_EQ(My("player")["currentTimeKey"], Json(25));
}

TEST_F(Chests, PrizesAreTakenInAnyOrderOnceEachAndTheEmptiedChestLeavesItsQueue) {
  CreatePlayer();
  WinRound("tutorial_white_1");
  WinRound("tutorial_white_2");
  // The lessons' chests: diamond x2 and ab_23 x1, then ab_11 x2 and leaf x120.
  EXPECT_THAT(Texts(Queue(0)), ElementsAre("silver_1", "silver_2"));
  EXPECT_THAT(Take("0", 0), IsRefusal("not open"));
  ASSERT_THAT(Unlock("0", true), IsConfirmed());

  EXPECT_EQ(Take("0", 1)["parram"]["id"], Json("ab_23"));
  // A taken row becomes null in its place, so the rows after it keep their numbers, and
  // `rewardsSize` goes on counting both.
  EXPECT_EQ(Queue(0).front()["rewards"], Json(Json::Array{Queue(0).front()["rewards"].At(0), nullptr}));
  EXPECT_EQ(Queue(0).front()["rewardsSize"], Json(2));
  EXPECT_EQ(Take("0", 0)["parram"]["id"], Json("diamond"));
  // Row 1 was taken before row 0 emptied the chest. Its repeat still names the prize, and the
  // single copy below shows that it was credited once.
  EXPECT_EQ(Take("0", 1)["parram"]["id"], Json("ab_23"));
  EXPECT_EQ(Copies("ab_23"), 1);
  EXPECT_EQ(Balance("diamond"), 35 + 2);
  EXPECT_THAT(Texts(Queue(0)), ElementsAre("silver_2"));

  // Until the next chest is opened, the emptied one answers the copies of its requests, and credits nothing.
  EXPECT_EQ(Take("0", 0)["parram"]["id"], Json("diamond"));
  EXPECT_EQ(Balance("diamond"), 37);
  // The emptied chest had rows 0 and 1, so row 2 cannot be a repeat of a request to it. The
  // refusal is the one for a closed chest, as silver_2 is now at the front.
  EXPECT_THAT(Take("0", 2), IsRefusal("not open"));

  ASSERT_THAT(Unlock("0", true), IsConfirmed());
  // Taken from the current number and not assumed, since the player starts with cards of this
  // move.
  const int cards = Cards("ab_11");
  EXPECT_EQ(Take("0", 0)["parram"]["id"], Json("ab_11"));
  EXPECT_EQ(Cards("ab_11"), cards + 2);
  // The chest is open here, so a row outside it gets a refusal of its own, and the chest stays as
  // it was for the next take.
  EXPECT_THAT(Take("0", 7), IsRefusal("no row 7"));
  EXPECT_EQ(Take("0", 1)["parram"]["count"], Json(120));
  EXPECT_EQ(Balance("leaf"), 80 + 120);
  EXPECT_THAT(Queue(0), testing::IsEmpty());
  EXPECT_EQ(Balance("key"), 5 - 2);
}

TEST_F(Chests, AKillDuringAnOpeningLosesNoTakenPrizeAndCreditsNoneTwice) {
  PlayAt("yellow");
  Act("debug/addchest", {{"chestType", "gold"}});
  Unlock("1", false);
  // A copy, made while all four rows are still there; the queue's own record loses row 0 with the
  // take below.
  const Json::Array prizes = Queue(1).front()["rewards"].AsArray();
  // Particles, rock, a move and a character.
  const std::string particle = prizes.at(0)["id"].AsString();
  const int before = Balance(particle);
  Take("1", 0);
  // The kill comes straight after the answer, with no orderly stop between them. Both halves of
  // the take, the credit and the emptied row, must therefore have been kept by the time the answer
  // was sent.
  server.Kill();
  server.Restart();

  const Json chest = Queue(1).front();
  EXPECT_EQ(chest["opened"], Json(true));
  EXPECT_EQ(chest["rewards"], Json(Json::Array{nullptr, prizes.at(1), prizes.at(2), prizes.at(3)}));
  // The row is null after the restart, yet the repeat gets the same prize. The balance is up by
  // one prize and not two, so the memory of the answer survives a kill as well.
  EXPECT_EQ(Take("1", 0)["parram"], prizes.at(0));
  EXPECT_EQ(Balance(particle), before + prizes.at(0)["count"].AsInt());
  const int rock = Balance("rock");
  for (int row = 1; row < 4; ++row) EXPECT_EQ(Take("1", row)["parram"], prizes.at(row));
  EXPECT_EQ(Balance("rock"), rock + prizes.at(1)["count"].AsInt());
  EXPECT_THAT(Queue(1), testing::IsEmpty());
}

TEST_F(Chests, TheFreeChestComesBackFullWhenItsLastPrizeIsTakenAndAgainAfterItsCooldown) {
  CreatePlayer();
  const Json chest = FreeChest();
  EXPECT_EQ(chest["id"], Json("1_free"));
  EXPECT_EQ(chest["timeLeft"], Json(0));
  EXPECT_EQ(chest["duration"], Json(4 * 3600));
  const Json::Array prizes = chest["rewards"].AsArray();
  ASSERT_THAT(prizes, SizeIs(3));
  EXPECT_EQ(chest["rewardsSize"], Json(3));
  EXPECT_THAT(Take("2_free", 0, "chestfree"), IsRefusal("no chest 2_free"));

  const int rock = Balance("rock");
  // Row 0 is left for last, to show that the cooldown waits for the last prize: `timeLeft` is
  // still 0 after these two.
  for (int row : {2, 1}) EXPECT_EQ(Take("1_free", row, "chestfree")["parram"], prizes.at(row));
  EXPECT_EQ(FreeChest()["rewards"].At(1), Json());
  EXPECT_EQ(FreeChest()["timeLeft"], Json(0));
  EXPECT_EQ(Take("1_free", 0, "chestfree")["parram"], prizes.at(0));
  EXPECT_EQ(Balance("rock"), rock + prizes.at(1)["count"].AsInt());

  const Json refilled = FreeChest();
  EXPECT_EQ(refilled["timeLeft"], Json(4 * 3600));
  EXPECT_EQ(refilled["lastFreeChest"], Json(server.Now()));
  // The new prizes are drawn at once and can be seen during the cooldown; all of them are objects,
  // with no null left from the old chest.
  EXPECT_THAT(refilled["rewards"].AsArray(), testing::Each(testing::Property(&Json::IsObject, true)));
  // The copies of the last claim's requests get their prizes again, and nothing more.
  EXPECT_EQ(Take("1_free", 1, "chestfree")["parram"], prizes.at(1));
  EXPECT_EQ(Balance("rock"), rock + prizes.at(1)["count"].AsInt());

  EXPECT_THAT(server.Post("debug/clock", Fields{{"now", server.Now() - 1}}), IsRefusal("does not go back"));
  // One second short of the cooldown: 14400 - 14399 leaves the `timeLeft` of 1 that is read after
  // the restart.
  EXPECT_THAT(server.Post("debug/clock", Fields{{"now", server.Now() + 4 * 3600 - 1}})["parram"],
              Json(server.Now() + 14399));
  server.Restart();
  EXPECT_EQ(FreeChest()["timeLeft"], Json(1));
  // Row 2 was taken from the first chest too, but hours later its request no longer counts as a
  // copy. It is judged as a request to the refilled chest, which is not ready yet.
  EXPECT_THAT(Take("1_free", 2, "chestfree"), IsRefusal("wait for the next free chest"));
  server.Restart(1);
  // What is paid is what the chest showed during its cooldown; nothing is drawn again when the
  // time is up.
  EXPECT_EQ(Take("1_free", 1, "chestfree")["parram"], refilled["rewards"].At(1));
  EXPECT_EQ(Balance("rock"), rock + prizes.at(1)["count"].AsInt() + refilled["rewards"].At(1)["count"].AsInt());
}

TEST_F(Chests, TheMedalChestTakesItsTenMedalsAtItsFirstPrizeAndFillsOnlyAfterItsCooldown) {
  PlayAt("yellow");
  // One request adds one medal. With a count of zero or less nothing is sent.
  const auto addMedals = [&](int count) {
    for (int medal = 0; medal < count; ++medal) server.Post("debug/addmedal", Fields{{"id", id}});
  };
  const Json chest = MedalChest();
  EXPECT_EQ(chest["id"], Json("2_medal"));
  EXPECT_EQ(chest["medalBorder"], Json(10));
  EXPECT_EQ(chest["opened"], Json(false));
  const Json::Array prizes = chest["rewards"].AsArray();
  ASSERT_THAT(prizes, SizeIs(4));

  // Tops the counter up to 9, one short of the border, whatever the player already had of it.
  addMedals(9 - Balance("medalsForMedalChest"));
  EXPECT_THAT(Take("2_medal", 0, "chestmedal"), IsRefusal("Collect more medals."));
  addMedals(3);
  EXPECT_EQ(Take("2_medal", 3, "chestmedal")["parram"], prizes.at(3));
  // 9 + 3 = 12 medals, less the 10 that the first prize takes. What is above the border is kept
  // for the next chest.
  EXPECT_EQ(Balance("medalsForMedalChest"), 2);
  EXPECT_EQ(MedalChest()["opened"], Json(true));
  // The open chest goes on without medals, and medals still count towards the next one.
  addMedals(1);
  EXPECT_EQ(Balance("medalsForMedalChest"), 3);
  for (int row : {1, 0, 2}) EXPECT_EQ(Take("2_medal", row, "chestmedal")["parram"], prizes.at(row));

  EXPECT_EQ(MedalChest()["opened"], Json(false));
  EXPECT_EQ(MedalChest()["timeLeft"], Json(8 * 3600));
  const int medals = Balance("medals");
  addMedals(2);
  // During the cooldown a medal still counts towards the player's total, but the chest's own
  // counter stays at 3.
  EXPECT_EQ(Balance("medals"), medals + 2);
  EXPECT_EQ(Balance("medalsForMedalChest"), 3);
  EXPECT_THAT(Take("2_medal", 3, "chestmedal")["parram"], prizes.at(3));
  server.Restart(61);
  // Row 0 was taken as well, but 61 seconds after the claim its request is no longer answered as a
  // copy and meets the cooldown.
  EXPECT_THAT(Take("2_medal", 0, "chestmedal"), IsRefusal("Please wait for next medal chest."));
  // Together with the 61 seconds above this makes the full 28800, so the next medal counts again:
  // 3 + 1 = 4.
  server.Restart(8 * 3600 - 61);
  addMedals(1);
  EXPECT_EQ(Balance("medalsForMedalChest"), 4);
}

TEST_F(Chests, TheDailyTrackPaysADayAtATimeAndItsChestsOpenInTheQueueOfBoughtChests) {
  CreatePlayer("Firstcomer");
  const std::string first = id;
  CreatePlayer("Secondcomer");
  const std::string second = id;
  CreatePlayer("Thirdcomer");
  const std::string third = id;
  id = first;

  const Json track = My("dailyreward");
  const Json::Array days = Items(track);
  ASSERT_THAT(days, SizeIs(14));
  EXPECT_EQ(Texts(days, "rewardRow").at(13), "13");
  EXPECT_EQ(track["rewardRow"], Json(0));
  // The whole string has to match: a UTC time to the second, without a fraction.
  EXPECT_TRUE(std::regex_match(track["lastTimeLogged"].AsString(), std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)")));
  for (const auto& [day, rarity] : {std::pair{6, "RARE"}, {13, "EPIC"}}) {
    EXPECT_EQ(days.at(day)["reward"]["name"], Json("chest"));
    EXPECT_EQ(days.at(day)["reward"]["rareness"], Json(rarity));
  }

  EXPECT_THAT(Claim("1"), IsRefusal("not today's"));
  EXPECT_EQ(Claim("0")["parram"]["count"], Json(50));
  EXPECT_EQ(Balance("spark"), 10 + 50);
  EXPECT_THAT(Claim("1"), IsRefusal("tomorrow"));
  EXPECT_EQ(Items(My("dailyreward")).at(0)["claimed"], Json(true));
  EXPECT_EQ(Items(My("dailyreward")).at(1)["canClaim"], Json(false));
  for (int day = 0; day < 6; ++day) {
    // The first player claimed day 0 above and skips it here. The clock is common to all three, so
    // each pass moves one day and then claims for everybody; after day 5 one more restart brings
    // day 6.
    if (day > 0) server.Restart(standin::kSecondsPerDay);
    id = first;
    if (day > 0) {
      EXPECT_NE(Claim(std::to_string(day))["parram"], Json(false));
    }
    for (const std::string& player : {second, third}) {
      id = player;
      EXPECT_NE(Claim(std::to_string(day))["parram"], Json(false));
    }
  }
  server.Restart(standin::kSecondsPerDay);

  // The claim gives the chest, which "shop/redeemchest" then hands out, open at once.
  id = first;
  EXPECT_EQ(Claim("6")["parram"]["type"], Json("gold"));
  EXPECT_THAT(Redeem("epic"), IsRefusal("no Ruby Chest"));
  const Json chest = Redeem("gold")["parram"];
  EXPECT_EQ(chest["slotId"], Json("5"));
  EXPECT_EQ(chest["opened"], Json(true));
  // The queue of bought chests is slot "5" but the fifth in the list, hence index 4.
  EXPECT_THAT(Texts(Queue(4)), ElementsAre(chest["id"].AsString()));
  for (int row = 0; row < 4; ++row) EXPECT_EQ(Take("5", row)["parram"], chest["rewards"].At(row));
  EXPECT_THAT(Queue(4), testing::IsEmpty());

  // The two requests of a chest day may arrive the other way round.
  id = second;
  const Json other = Redeem("gold")["parram"];
  EXPECT_EQ(other["type"], Json("gold"));
  EXPECT_EQ(Claim("6")["parram"]["type"], Json("gold"));
  // Asking again returns the chest already handed out, not a second one, although the claim
  // arrived in between.
  EXPECT_THAT(Redeem("gold")["parram"], other);
  EXPECT_EQ(My("dailyreward")["rewardRow"], Json(7));
  // A load leaves a bought chest that was left half open in its queue: a reload keeps its screen open, and the game
  // goes on taking its rows. The next bought chest credits what it still holds, and the next load tells of it.
  const auto balances = [&] {
    std::vector<int> held;
    for (const char* currency : {"spark", "drop", "leaf", "rock", "diamond", "key"}) held.push_back(Balance(currency));
    return held;
  };
  // Refers to the answer kept in `other`, so the prizes stay readable here after their rows are
  // taken on the server.
  const Json::Array& rows = other["rewards"].AsArray();
  Take("5", 0);
  const std::vector<int> before = balances();
  const int rock = Balance("rock");
  EXPECT_THAT(Items(Bundle()["myGifts"]), testing::IsEmpty());
  EXPECT_EQ(balances(), before);
  EXPECT_EQ(Take("5", 1)["parram"], rows.at(1));
  EXPECT_EQ(Balance("rock"), rock + rows.at(1)["count"].AsInt());
  // Buying replaces the half-open chest: the queue then holds the new one alone.
  const Json next = Act("chest/buy", {{"id", "wood"}})["parram"];
  EXPECT_THAT(Texts(Queue(4)), ElementsAre(next["id"].AsString()));
  // Reads the player ahead of the bundle on purpose. The credited prizes must still be told by the
  // load that follows, and they are rows 2 and 3, since rows 0 and 1 were taken by hand.
  My("player");
  EXPECT_EQ(Items(Bundle()["myGifts"]), Json::Array(rows.begin() + 2, rows.end()));

  // A chest that is claimed and never asked for comes with the next load, and so with the player that it reads first.
  id = third;
  Claim("6");
  // Reading the balances already credits the unclaimed chest, so the bundle afterwards lists four
  // gifts and changes no number.
  const std::vector<int> claimed = balances();
  EXPECT_THAT(Texts(Items(Bundle()["myGifts"])), SizeIs(4));
  EXPECT_EQ(balances(), claimed);
  EXPECT_THAT(Redeem("gold"), IsRefusal("no Gold Chest"));

  server.Restart(standin::kSecondsPerDay);
  EXPECT_EQ(Items(My("dailyreward")).at(7)["canClaim"], Json(false));
  EXPECT_THAT(Claim("7"), IsRefusal("yellow belt"));
}

TEST_F(Chests, AnElixirDrawsARowAgainBeforeItsPrizeIsTaken) {
  PlayAt("yellow");
  Act("debug/addchest", {{"chestType", "silver"}});
  const std::string chest = Queue(0).front()["id"].AsString();
  // The target is the chest's id, a dash and the row: "1_free-1" is the second row of the free
  // chest.
  const auto reroll = [&](const std::string& target) { return Drink("el_stock_21", target)["parram"]; };
  EXPECT_THAT(Drink("el_stock_21", chest + "-2"), IsRefusal("no open chest"));
  Unlock("0", true);
  Take("0", 0);
  EXPECT_THAT(Drink("el_stock_21", chest + "-0"), IsRefusal("taken already"));
  EXPECT_THAT(Drink("el_stock_21", chest + "-4"), IsRefusal("no row 4"));

  // The third row of a silver chest is a move.
  const Json drawn = reroll(chest + "-2");
  EXPECT_EQ(drawn["type"], Json("ability"));
  // The draw is written into the chest, so taking the row pays what the elixir showed.
  EXPECT_EQ(Queue(0).front()["rewards"].At(2), drawn);
  EXPECT_EQ(Take("0", 2)["parram"], drawn);
  const Json free = reroll("1_free-1");
  EXPECT_EQ(FreeChest()["rewards"].At(1), free);
  EXPECT_EQ(WithId(Items(My("elixir")), "el_stock_21")["count"], Json(0));
  // A medal chest that is not paid for refuses the elixir with the same words as it refuses a
  // take.
  EXPECT_THAT(Drink("el_diamond_21", "2_medal-0"), IsRefusal("Collect more medals."));
}

TEST_F(Chests, DefinitionsDescribeEveryTypeAtTenBelts) {
  const Json::Array definitions = server.Get("chestdeffinition/getall")["parram"].AsArray();
  EXPECT_THAT(Texts(definitions), testing::IsSupersetOf({"silver", "gold", "epic", "legendary", "gift", "medal"}));
  for (const Json& definition : definitions) {
    SCOPED_TRACE(definition["id"].AsString());
    EXPECT_EQ(definition["id"], definition["type"]);
    EXPECT_THAT(definition["slots"].AsArray(), SizeIs(testing::AllOf(testing::Ge(2), testing::Le(8))));
    for (const Json& slot : definition["slots"].AsArray()) {
      std::vector<std::string> belts;
      for (const auto& [key, value] : slot.AsObject()) {
        // A slot mixes belts with other members; those whose value is an object are the belts.
        if (value.IsObject()) belts.push_back(key);
      }
      EXPECT_THAT(belts, testing::UnorderedElementsAreArray(std::span(standin::kBeltWords).first(10)));
      for (const Json& item : slot["white"]["item"].AsArray()) {
        for (const char* rarity : {"common", "rare", "epic", "legendary"}) EXPECT_TRUE(item[rarity]["max"].IsNumber());
      }
    }
  }
}

}  // namespace
