/*
 * Reads tournaments, belts and achievements from short JSON records and checks their rules without
 * a server. Most tests take one shared record and replace a few of its members, so a single text
 * serves the different kinds of tournament. Wins are then played on the objects, and rewards,
 * levels and closures are read back. Some results also depend on shared state: the clock, the
 * cached player and the stored preferences, which a test sets before the call that reads them.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "domain/domain_cache.h"
#include "domain/model/exceptions.h"
#include "domain/player/player.h"
#include "domain/player_prefs.h"
#include "host/services/device.h"
#include "progression/model/achievement.h"
#include "progression/model/received_tournaments.h"
#include "support/engine_test.h"
#include "support/records/reading.h"

namespace {

/// It reads as a tournament of any kind. The first level closes it for a minute, and the second for good.
constexpr const char* kTournament = R"({
  "id": "normal_1", "belt": "red", "aisLevels": ["lvl3", "lvl10"], "levels": 2, "lockedDuration": 60,
  "medalRewardLimit": 1, "valuteBackUpValue": 100,
  "currentReward": {"name": "valute", "type": "spark", "count": 500},
  "rewards": [{"name": "valute", "type": "spark", "count": 500}],
  "tournamentLevels": [
    {"aisLevels": ["lvl3", "lvl10"], "lockingDuration": 60, "newMap": "dojo"},
    {"aisLevels": ["lvl5"], "lockingDuration": -2, "newMap": "lake"}]})";

// Calling value() throws when nothing was paid out, so using this also asserts that the win
// finished a round. An empty result means a finished round that pays nothing.
std::vector<int> Counts(const std::optional<RewardList>& paid) {
  std::vector<int> counts;
  for (const Ref<Reward>& reward : paid.value()) counts.push_back(reward->getCount());
  return counts;
}

// Puts the same list into the current challenge and into the only level, because the checks read
// the first and a new round is built from the second. With one opponent in the level, a single win
// completes the round.
Ref<TournamentChallenge> WithChallenges(std::string_view list) {
  return Read<TournamentChallenge>(kTournament, fmt::format(R"({{"levels": 1, "currentChallenge": {0},
                                    "tournamentLevels": [{{"aisLevels": ["lvl1"], "challenges": {0}}}]}})",
                                                            list));
}

TEST(Tournament, RefusesARecordThatCouldNotBePlayed) {
  // Each entry replaces one member of the valid record, so the refusal can only come from that
  // member.
  for (const char* changes : {R"({"id": ""})", R"({"aisLevels": []})", R"({"rewards": null})", R"({"rewards": [null]})",
                              R"({"tournamentLevels": []})", R"({"tournamentLevels": [null]})",
                              R"({"tournamentLevels": [{"aisLevels": []}]})"}) {
    EXPECT_THROW(Read<TournamentNormal>(kTournament, changes), std::runtime_error) << changes;
  }
  // A survival tournament is accepted with an empty reward list.
  EXPECT_NO_THROW(Read<TournamentSurvival>(kTournament, R"({"rewards": []})"));
  EXPECT_THROW(WithChallenges(R"([{"challengeType": "h"}])"), NotSupportedTypeException);
}

TEST(Tournament, EndsABoutByItsKind) {
  const Ref<Tournament> boss = Read<TournamentBoss>(kTournament);
  // A lead of 7 leaves the bout open and a lead of 8 ends it, whichever side holds it. With the
  // flag set the bout ends even at 5:5, which is no win but calls for the golden point.
  EXPECT_FALSE(boss->checkEndCondition(10, 3, false));
  EXPECT_TRUE(boss->checkEndCondition(3, 11, false));
  EXPECT_TRUE(boss->checkEndCondition(5, 5, true));
  EXPECT_FALSE(boss->checkWinCondition(5, 5));
  EXPECT_TRUE(boss->checkGoldenCondition(5, 5));

  const Ref<Tournament> byLead = Read<TournamentSDProgress>(kTournament);
  // This kind is decided by the lead alone: 20:14 is 6 apart and goes on despite the flag, and a
  // draw does not lead to a golden point.
  EXPECT_FALSE(byLead->checkEndCondition(20, 14, true));
  EXPECT_FALSE(byLead->checkGoldenCondition(5, 5));

  const Ref<Tournament> golden = Read<TournamentGoldenEndless>(kTournament);
  // Here the flag does not end a bout at 0:0, but the first point of either side does.
  EXPECT_FALSE(golden->checkEndCondition(0, 0, true));
  EXPECT_TRUE(golden->checkEndCondition(0, 1, false));

  // The timer follows the belt of the cached player, not the red belt in the tournament's record.
  MDomainCache::player = Read<Player>(R"({"belt": "yellow"})");
  EXPECT_EQ(boss->getTimer(), 30);
  MDomainCache::player = Read<Player>(R"({"belt": "orange"})");
  EXPECT_EQ(boss->getTimer(), 45);
}

TEST(Tournament, RepeatsItsOpponentsOneLevelHigher) {
  const auto run = Read<TournamentSurvival>(kTournament, R"({"tournamentMax": 1})");
  // The round has two opponents, lvl3 and lvl10. The first win returns no value; the second
  // completes the round with an empty list and starts again one level higher, at lvl4.
  EXPECT_EQ(run->getCurrentAiLevel(), "lvl3");
  EXPECT_FALSE(run->wonMatch());
  EXPECT_THAT(Counts(run->wonMatch()), testing::IsEmpty());
  EXPECT_EQ(run->getCurrentAiLevel(), "lvl4");
  // Progress 3 is the second opponent of the second round, as 3 modulo 2 is 1. It would be one
  // above lvl10, but the level stops at 10.
  EXPECT_EQ(run->saveProgress(3).getCurrentAiLevel(), "lvl10");

  // A loss puts the progress back to zero. The maximum ends at 2, up from 1 in the record, and
  // does not take over the 3 that was saved.
  EXPECT_EQ(run->loseMatch().getProgress(), 0);
  EXPECT_EQ(run->getTournamentMax(), 2);
}

TEST(TournamentProgress, PaysClosesAndMovesOnAfterEachRound) {
  // The closure is counted from the clock at the winning moment, so with 60 seconds it runs out at
  // 1060.
  SetClock(1000);
  const auto tournament = Read<TournamentNormal>(kTournament);

  EXPECT_FALSE(tournament->wonMatch());
  // The second win beats the last opponent of the first level and pays 500 sparks and 2 medals.
  // The finished level is raised for its next round: lvl3 becomes lvl4, while lvl10 is already at
  // the top.
  EXPECT_THAT(Counts(tournament->wonMatch()), testing::ElementsAre(500, 2));
  EXPECT_EQ(tournament->getMap(), "lake");
  EXPECT_THAT(tournament->getTournamentLevels()[0]->getAisLevels(), testing::ElementsAre("lvl4", "lvl10"));
  EXPECT_EQ(tournament->getTournamentLevels()[0]->getDifficulty(), "NORMAL");

  SetClock(1059);
  EXPECT_TRUE(tournament->isTempLocked());
  // When the time is up the temporary lock is over, but the tournament still counts as locked
  // until refreshTournament is called.
  SetClock(1060);
  EXPECT_FALSE(tournament->isTempLocked());
  EXPECT_TRUE(tournament->isLocked());
  SetClock(1061);
  EXPECT_FALSE(tournament->refreshTournament().isLocked());

  // Past the medal limit; and the reward that is paid has not grown with the next one.
  EXPECT_THAT(Counts(tournament->wonMatch()), testing::ElementsAre(600));
  // The reward grows by valuteBackUpValue with each round: 500, then 600, then 700 for the next.
  EXPECT_EQ(tournament->getCurrentReward()->getCount(), 700);
  // The second level closes with a negative duration, so no amount of waiting opens it again.
  SetClock(9'000'000);
  EXPECT_TRUE(tournament->refreshTournament().isForeverFinished());
}

using TournamentTutorialSteps = EngineTest;

TEST_F(TournamentTutorialSteps, AreStoredByTheLastLevelForAWhiteBeltOnly) {
  // Replaces the levels by a single one with two opponents, so the first win is in the middle of
  // the level and the second ends it.
  const char* withStep = R"({"id": "tutorial_white_2", "tournamentLevels": [{"aisLevels": ["lvl3", "lvl10"],
      "tutorialStep": {"id": "id_1", "name": "ABILITY", "completed": false, "currentPhase": 5}}]})";
  MPlayerPrefs& prefs = MPlayerPrefs::Instance();
  // Yellow goes first on purpose: the check after white's first win then also proves that yellow's
  // completed level stored nothing.
  for (const char* belt : {"yellow", "white"}) {
    MDomainCache::player = Read<Player>(fmt::format(R"({{"belt": "{}"}})", belt));
    const auto tutorial = Read<TournamentTutorial>(kTournament, withStep);
    // The phase 5 in the record is not taken over; a step read from JSON starts at phase 0.
    EXPECT_EQ(tutorial->getCurrentTournamentLevel()->getTutorialStep()->getCurrentPhase(), 0);

    tutorial->wonMatch();
    EXPECT_EQ(prefs.GetTutorialStep(), "") << belt;
    tutorial->wonMatch();
  }
  // The stored text joins the number from id_1 with the name of the step.
  EXPECT_EQ(prefs.GetTutorialStep(), "1_ABILITY");
}

TEST(TournamentBoss, IsTheFirstByItsNumberOrItsBelt) {
  // The record's belt is red, so boss_red matches by belt and boss_1 by number. An id without a
  // suffix matches neither.
  const std::pair<const char*, bool> cases[] = {
      {"boss_1", true}, {"boss_red", true}, {"boss_2", false}, {"boss", false}};
  for (const auto& [id, isFirst] : cases) {
    EXPECT_EQ(Read<TournamentBoss>(kTournament, fmt::format(R"({{"id": "{}"}})", id))->isFirstBoss(), isFirst) << id;
  }
  // With no belt and no suffix there is nothing to compare, and two missing values must not count
  // as a match.
  EXPECT_FALSE(Read<TournamentBoss>(kTournament, R"({"id": "boss", "belt": null})")->isFirstBoss());
}

TEST(TournamentChallenge, FailsEarlyAndGrowsHarder) {
  const auto tournament = WithChallenges(R"([{"challengeType": "rh", "count": 3, "countBackupValue": 2}])");
  // The count is 3, so the bout goes on at 0:2 and ends at 0:3. A draw leads to no golden point.
  EXPECT_FALSE(tournament->checkEndCondition(0, 2, false));
  EXPECT_TRUE(tournament->checkEndCondition(0, 3, false));
  EXPECT_FALSE(tournament->checkGoldenCondition(3, 3));

  // The one win completes the round, and the count grows by its countBackupValue: 3 + 2 = 5.
  tournament->wonMatch();
  EXPECT_EQ(tournament->getNumberOfChallengeChecks(), 5);
}

TEST(TournamentChallenge, LooksNoFurtherThanAScoreDifference) {
  const auto tournament = WithChallenges(R"([
      {"challengeType": "hw-ab_11-Jab", "count": 1}, {"challengeType": "sd"}, {"challengeType": "hw", "count": 2}])");
  // The type is split at its hyphens into kind, id and shown name. A plain hw has no id and yields
  // an empty string; the sd entry yields none.
  EXPECT_THAT(tournament->getHithWithIds(), testing::ElementsAre("ab_11", ""));
  EXPECT_EQ(tournament->getCurrentChallenge()[0]->getChallengeName(), "Score with: Jab");
  EXPECT_FALSE(tournament->checkWinCondition(8, 0));

  // With the first challenge met, the score difference decides: 7:0 is too little and 8:0 wins.
  // The check stops there, so the unmet third challenge does not prevent the win, though the
  // status for the same score is lost.
  tournament->getCurrentChallenge()[0]->setLastCompleted(1);
  EXPECT_FALSE(tournament->checkWinCondition(7, 0));
  EXPECT_TRUE(tournament->checkWinCondition(8, 0));
  EXPECT_EQ(tournament->getChallengesStatus(8, 0), "lost");
}

TEST(TournamentChallenge, WritesItsChallengesBeforeItsLevels) {
  const auto lastKeys = [](const Tournament& tournament) {
    const Json written = tournament.ToJson();
    std::vector<std::string> keys;
    for (const auto& [key, member] : written.Members()) keys.push_back(key);
    // The parentheses matter: with braces this would build a vector of two iterators instead of
    // copying the last three keys.
    return std::vector(keys.end() - 3, keys.end());
  };
  const char* const challenges = R"({"currentChallenge": [{"challengeType": "pb"}],
                                     "tournamentLevels": [{"aisLevels": ["lvl1"], "challenges": []}]})";
  // The element type is spelled out because the two references have different types, from which a
  // braced list could not deduce one.
  for (const auto& tournament : std::initializer_list<Ref<Tournament>>{
           Read<TournamentChallenge>(kTournament, challenges), Read<TournamentSDProgress>(kTournament, challenges)}) {
    EXPECT_THAT(lastKeys(*tournament),
                testing::ElementsAre("medalRewardLimit", "currentChallenge", "tournamentLevels"));
  }
}

/// A belt whose tournaments all pay 2 medals for their first level and 3 in all.
Json BeltOf(std::initializer_list<std::pair<const char*, std::vector<const char*>>> kinds) {
  Json belt = Json::Parse(R"({"belt": "red"})");
  // Kinds that are not named stay out of the JSON altogether, while a kind named without ids
  // becomes an empty collection that still has an id.
  for (const auto& [key, ids] : kinds) {
    Json::Array list;
    for (const char* id : ids) list.push_back(Json::Parse(kTournament).Set("id", id).Set("medalRewardLimit", 5));
    belt.Set(key, Json().Set("id", "red").Set("collection", list));
  }
  return belt;
}

TEST(BeltTournaments, RevealTheirTournamentsOneAfterAnother) {
  // The finals stand among the others on purpose, to show that they are passed over in the count:
  // n2 needs just 2 medals more than n1, and d1 just 2 more than c2.
  const auto belt = FromJson<Ref<BeltTournaments>>(BeltOf({
      {"tutorialTournaments", {"t1", "t2"}},
      {"normalTournaments", {"n1", "normal_boss_final", "n2"}},
      {"elementTournaments", {"e1"}},
      {"goldenProgressTournaments", {"f1"}},
      {"challengeTournaments", {"c1", "c2"}},
      {"sdProgressTournaments", {"d_boss_final", "d1"}},
      {"bossTournaments", {"b1", "b2"}},
      {"survivalTournaments", {"s1"}},
  }));

  // Counting starts at the border of 100, and each tournament ahead adds the 2 medals of its first
  // level, so t2 needs 102 and n1 104. Survival is open from zero. The finals ignore the queue and
  // lie 1000 and 2000 above the border.
  const std::pair<const char*, int> cases[] = {{"t1", 100},
                                               {"t2", 102},
                                               {"n1", 104},
                                               {"n2", 106},
                                               {"e1", 108},
                                               {"f1", 110},
                                               {"c2", 114},
                                               {"d1", 116},
                                               {"b2", 126},
                                               {"s1", 0},
                                               {"normal_boss_final", 1100},
                                               {"d_boss_final", 2100}};
  for (const auto& [id, medals] : cases) EXPECT_EQ(belt->getMinimalMedals(belt->find(id), 100), medals) << id;
  EXPECT_EQ(belt->getFirst()->getId(), "t1");
}

TEST(BeltTournaments, TreatMissingKindsAsEmptyFromTheStart) {
  const auto belt = FromJson<Ref<BeltTournaments>>(BeltOf({{"bossTournaments", {"b1"}}}));

  // The first letter of an id selects the kind. A known kind without tournaments gives an empty
  // reference, whereas an unknown letter or an empty id throws.
  EXPECT_FALSE(belt->find("e1"));
  EXPECT_EQ(belt->getMinimalMedals(belt->find("b1"), 61), 61);
  // A boss does not count as a first tournament, so a belt with nothing else has none.
  EXPECT_FALSE(belt->getFirst());
  EXPECT_THROW(belt->find("x1"), NotSupportedTypeException);
  EXPECT_THROW(belt->find(""), NotSupportedTypeException);
}

TEST(SBeltTournaments, DropTheNewerKindsUnlessAllOfThemCame) {
  const auto rebuilt = [](const Json& line) { return FromJson<Ref<SBeltTournaments>>(line)->toBeltTournaments(); };
  Json line = BeltOf({{"tutorialTournaments", {"t1"}},
                      {"normalTournaments", {"n1"}},
                      {"goldenEndlessTournaments", {}},
                      {"goldenProgressTournaments", {}},
                      {"sdProgressTournaments", {"d1"}}});
  EXPECT_EQ(rebuilt(line)->getId(), "red");
  EXPECT_EQ(rebuilt(line)->getFirst()->getId(), "t1");

  // The replacement has a collection but no id, and a kind without an id counts as not sent. That
  // one gap drops the tutorial and sd tournaments too, leaving n1 as the first.
  line.Set("goldenEndlessTournaments", Json::Parse(R"({"collection": []})"));
  EXPECT_EQ(rebuilt(line)->getFirst()->getId(), "n1");
  EXPECT_FALSE(rebuilt(line)->find("d1"));
}

TEST(KAchievement, CountsAsCompletedUnlessTheGameServicesSayOtherwise) {
  const host::Device desktop(host::Platform::Desktop);
  // Without data from the game services both entries count as completed; only the unclaimed one is
  // new.
  const auto all = Read<KAchievements>(R"({"collection": [{"date": "-"}, {"claimed": true}]})");
  EXPECT_EQ(all->numberOfNew(), 1);

  GameServicesAchievement twoSteps;
  twoSteps.isIncremental = true;
  twoSteps.totalSteps = 2;
  // Attached data takes over: of two steps the first complete() leaves the achievement unfinished,
  // and the second makes it new again.
  all->get(0)->attach(twoSteps);
  all->get(0)->complete();
  EXPECT_EQ(all->numberOfNew(), 0);
  all->get(0)->complete();
  EXPECT_EQ(all->numberOfNew(), 1);

  all->get(0)->claimReward();
  // Once claimed, the progress shows a date; only its shape is checked, as the day changes.
  EXPECT_THAT(all->get(0)->getProgress(), testing::MatchesRegex("../../...."));
}

}  // namespace
