#include "standin_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using Matches = StandinTest;
using Elixirs = StandinTest;

/// As in "leaf x120".
std::vector<std::string> Amounts(const Json::Array& rewards) {
  std::vector<std::string> amounts;
  for (const Json& reward : rewards) {
    amounts.push_back(fmt::format("{} x{}", reward["id"].AsString(), reward["count"].AsInt()));
  }
  return amounts;
}

TEST_F(Matches, EachTutorialPaysOneMedalAndTheChestOfItsLesson) {
  CreatePlayer("Newcomer", "ch_33");
  // The second lesson stays closed until the medal of the first is paid, so the lessons can be
  // played in one order only.
  EXPECT_THAT(Win("tutorial_white_2"), IsRefusal("more medals"));
  // The row for a lesson is at its number minus one, and the order within a row counts, since the
  // lists are compared as a whole.
  const std::vector<std::vector<std::string>> prizes{{"diamond x2", "ab_23 x1"},
                                                     {"ab_11 x2", "leaf x120"},
                                                     {"drop x100", "ch_33 x1"},
                                                     {"sk_41 x1", "sk_42 x1", "sk_43 x1"},
                                                     {"diamond x2", "rock x190"}};
  for (int lesson = 1; lesson <= std::ssize(prizes); ++lesson) {
    // Asked before each lesson, the last time with 4 medals, so the first normal story needs more
    // than four lessons pay.
    EXPECT_THAT(Win("normal_white_1"), IsRefusal("more medals"));
    const Json::Array rewards = WinRound(fmt::format("tutorial_white_{}", lesson));
    EXPECT_THAT(Texts(rewards, "type"), ElementsAre("medal", "silver"));
    EXPECT_EQ(Balance("medals"), lesson);
    // Queue(0) holds the silver chests, Queue(1) the gold and Queue(2) the epic ones. A new chest
    // joins at the back.
    const Json chest = Queue(0).back();
    EXPECT_EQ(chest["id"], Json(fmt::format("silver_{}", lesson)));
    EXPECT_EQ(Amounts(chest["rewards"].AsArray()), prizes.at(lesson - 1));
  }
  EXPECT_THAT(Win("tutorial_white_1"), IsRefusal("finished"));
}

TEST_F(Matches, ARoundPaysClosesAndComesBackHarder) {
  PlayAt("yellow");
  const std::string cup = "normal_yellow_1";
  const int medals = Balance("medals");
  // One win does not end the round yet, so it pays particles and no medal or chest.
  EXPECT_THAT(Texts(Items(Win(cup)["parram"]), "displaySubtitle"), testing::Each("particle"));
  EXPECT_EQ(Story(cup)["progress"], Json(1));
  // A loss takes the progress back to 0, so the WinRound below has to win the round from its
  // start.
  EXPECT_THAT(Lose(cup), IsConfirmed());
  EXPECT_EQ(Story(cup)["progress"], Json(0));

  EXPECT_THAT(Amounts(WinRound(cup)), testing::IsSupersetOf({"medal x2", "silver x1"}));
  EXPECT_EQ(Balance("medals"), medals + 2);
  EXPECT_EQ(Queue(0).size(), 1);
  // The next round is already on show: three opponents, and a gold chest where the first round
  // paid a silver one.
  EXPECT_EQ(Story(cup)["levels"], Json(3));
  EXPECT_EQ(Story(cup)["currentReward"]["type"], Json("gold"));

  // The lock lasts 120 seconds. After 119 there is 1 left and a win is still refused; 2 more make
  // 121 and open the story.
  server.Restart(119);
  EXPECT_EQ(Story(cup)["timeLeft"], Json(1));
  EXPECT_THAT(Win(cup), IsRefusal("locked"));
  server.Restart(2);
  EXPECT_EQ(Story(cup)["locked"], Json(false));
  WinRound(cup);
  EXPECT_EQ(Story(cup)["aisLevels"], Json(Json::Array{"lvl2", "lvl2"}));
  EXPECT_EQ(Story(cup)["difficulty"], Json("NORMAL"));

  // Past the medal limit only the rewards go on, and the third one grows each time that it comes round.
  for (int round = 3; round <= 5; ++round) {
    // One second more than the lock, or the next round would be refused.
    server.Restart(121);
    EXPECT_THAT(Texts(WinRound(cup)), Not(Contains("medal")));
  }
  // Five rounds are won by now, so this is the reward on offer for the sixth.
  EXPECT_THAT(Amounts({Story(cup)["currentReward"]}), ElementsAre("drop x120"));
}

TEST_F(Matches, AnEndlessRunPaysAtEachWinAndKeepsItsHighScore) {
  PlayAt("yellow");
  const std::string run = "survival_yellow_1";
  // Checks that wins one to four pay two items, then returns the types that the fifth pays.
  const auto winFive = [&] {
    for (int match = 1; match < 5; ++match) EXPECT_EQ(Items(Win(run)["parram"]).size(), 2);
    return Texts(Items(Win(run)["parram"]));
  };
  EXPECT_THAT(winFive(), testing::IsSupersetOf({"silver", "medal"}));
  // The loss ends the run but leaves its high score of 5 standing.
  Lose(run);
  EXPECT_EQ(Story(run)["progress"], Json(0));
  EXPECT_EQ(Story(run)["tournamentMax"], Json(5));
  // A second run to five pays the chest again, but not the medal.
  EXPECT_THAT(winFive(), testing::AllOf(Contains("silver"), Not(Contains("medal"))));
}

// The loop adds a medal after each refusal, so the boss falls as soon as the account has enough,
// and the test need not know the number.
TEST_F(Matches, TheBossPromotesAndItsHonourIsAnnouncedOnce) {
  PlayAt("red");
  while (Win("boss_red")["parram"] == Json(false)) server.Post("debug/addmedal", Fields{{"id", id}});
  const Json won = server.Get("init/getwonbelt/" + id)["parram"];
  EXPECT_EQ(won["myPlayer"]["belt"], Json("green"));
  EXPECT_EQ(won["myTournaments"]["belt"], Json("green"));
  EXPECT_EQ(won["myPlayer"]["medals"], won["myPlayer"]["beltBottomBorder"]);
  EXPECT_EQ(won["myPlayer"]["diamond"], Json(35 + 2 + 80 + 15));

  // The new belt is owned after the promotion but not yet worn: bl_22 goes on only when bl_21,
  // which the character does wear, is named as the one to take off.
  EXPECT_THAT(Act("skin/equip", {{"idOn", "bl_23"}, {"idOff", "bl_21"}}), IsRefusal("do not own"));
  EXPECT_THAT(Act("skin/equip", {{"idOn", "bl_22"}, {"idOff", "sk_13"}}), IsRefusal("does not wear"));
  EXPECT_THAT(Act("skin/equip", {{"idOn", "bl_22"}, {"idOff", "bl_21"}}), IsConfirmed());
  EXPECT_THAT(My("player")["character"]["activeSkins"].AsArray(), Contains(Json("bl_22")));
  // A story of the belt that was left behind still takes a result.
  EXPECT_THAT(Act("tournament/losematch", {{"tournamentId", "normal_red_1"}, {"belt", "red"}}), IsConfirmed());

  // Reading the bundle is what marks the gift and the medal as seen. Another call of Bundle before
  // this one would use up the announcement.
  const Json first = Bundle();
  EXPECT_THAT(Amounts(Items(first["myGifts"])), ElementsAre("diamond x15"));
  EXPECT_EQ(Items(first["myMedals"]).at(0)["seen"], Json(false));
  const Json second = Bundle();
  EXPECT_THAT(Items(second["myGifts"]), testing::IsEmpty());
  EXPECT_EQ(Items(second["myMedals"]).at(0)["seen"], Json(true));
}

TEST_F(Matches, TheShortcutToABeltPaysEveryBossPassed) {
  PlayAt("blue", true);
  // The gold chests of the first three bosses, and the epic ones of the red and both green bosses.
  EXPECT_THAT(Texts(Queue(1), "type"), ElementsAre("gold", "gold", "gold"));
  EXPECT_THAT(Texts(Queue(2), "type"), ElementsAre("epic", "epic", "epic"));
}

TEST_F(Elixirs, ArePaidFromStockWithDiamondsOrByAnAdvert) {
  PlayAt("white");
  EXPECT_THAT(Drink("el_stock_42", "normal_white_1-0-white"), IsRefusal("yellow belt"));

  PlayAt("blue");
  Win("normal_blue_1");
  const int diamonds = Balance("diamond");
  // Two come from stock, one is bought and one follows an advert. The bought one alone costs
  // diamonds, 3 of them.
  for (const char* source : {"el_stock_42", "el_stock_42", "el_diamond_42", "el_free_42"}) {
    EXPECT_THAT(Drink(source, "normal_blue_1-1-blue"), IsConfirmed());
  }
  EXPECT_EQ(Balance("diamond"), diamonds - 3);
  // An elixir leaves the progress of the round as it was.
  EXPECT_EQ(Story("normal_blue_1")["progress"], Json(1));
  EXPECT_THAT(Drink("el_stock_42", "normal_blue_1-1-blue"), IsRefusal("no such elixir"));
  // The number in the middle has to match the progress, which is 1 here, so 2 is refused.
  EXPECT_THAT(Drink("el_diamond_42", "normal_blue_1-2-blue"), IsRefusal("not yours"));
  EXPECT_THAT(Drink("el_diamond_43", "0"), IsRefusal("Not enough diamonds"));
  EXPECT_THAT(Drink("el_gift_42", ""), IsRefusal("Unknown elixir"));

  // This elixir ends the wait after a round. It is refused while the story is open, and accepted
  // once WinRound has locked it.
  EXPECT_THAT(Drink("el_diamond_41", "normal_blue_1-blue"), IsRefusal("not waiting"));
  WinRound("normal_blue_1");
  EXPECT_THAT(Drink("el_free_41", "normal_blue_1-blue"), IsRefusal("advert"));
  EXPECT_THAT(Drink("el_diamond_41", "normal_blue_1-blue"), IsConfirmed());
  EXPECT_EQ(Story("normal_blue_1")["locked"], Json(false));
  EXPECT_EQ(Balance("diamond"), diamonds - 3 - 15);
}

TEST_F(Elixirs, DoubleOnlyWhatAWinOrARunJustPaid) {
  PlayAt("yellow");
  Win("normal_yellow_1");
  Win("survival_yellow_1");
  Win("survival_yellow_1");
  const int rock = Balance("rock");
  // The two wins of the run paid 22 rock, 11 for each. Another amount, another currency or the
  // same amount named twice is refused.
  EXPECT_THAT(Drink("el_stock_11", "rock-23"), IsRefusal("not just won"));
  EXPECT_THAT(Drink("el_stock_11", "rock-22/rock-22"), IsRefusal("not just won"));
  EXPECT_THAT(Drink("el_stock_11", "diamond-5"), IsRefusal("not just won"));
  EXPECT_THAT(Drink("el_stock_11", "rock-22"), IsConfirmed());
  // The doubling is used up, whichever source the next elixir comes from.
  EXPECT_THAT(Drink("el_free_11", "rock-22"), IsRefusal("not just won"));
  EXPECT_EQ(Balance("rock"), rock + 22);
}

TEST_F(Elixirs, UpgradeTheChestJustWonWithinTheDailyLimit) {
  PlayAt("yellow");
  Act("debug/addchest", {{"chestType", "silver"}});
  const Json older = Queue(0).at(0);
  Act("debug/addchest", {{"chestType", "silver"}});
  // The second argument names the queue. The newest chest leaves it for the next one, so the older
  // silver chest must stay untouched.
  const Json upgraded = Drink("el_stock_43", "0")["parram"];
  EXPECT_EQ(upgraded["type"], Json("gold"));
  EXPECT_THAT(Queue(0), ElementsAre(older));
  EXPECT_THAT(Queue(1), ElementsAre(upgraded));

  Act("debug/addchest", {{"chestType", "gold"}});
  EXPECT_THAT(Drink("el_stock_43", "1"), IsRefusal("today"));
  // A second past a whole day, after which the refused upgrade goes through.
  server.Restart(24 * 3600 + 1);
  EXPECT_EQ(Drink("el_stock_43", "1")["parram"]["type"], Json("epic"));
}

}  // namespace
